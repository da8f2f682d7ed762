#include "settings/mail_settings.h"

#include "core/game.h"
#include "settings/profile.h"

namespace zugpost {

namespace {

// Every key of the settings file, stated once. Missing keys read as empty text or 0.
const QString kMail = QStringLiteral("mail");
const QString kDefault = QStringLiteral("default");
const QString kUserName = QStringLiteral("txtUserName");
const QString kUserAddress = QStringLiteral("txtUserAddress");
const QString kServer = QStringLiteral("txtServer");
const QString kDomain = QStringLiteral("txtDomain");
const QString kSecurity = QStringLiteral("optSecurity");
const QString kLogin = QStringLiteral("txtLogin");
const QString kMethod = QStringLiteral("optMail");
const QString kNotation = QStringLiteral("optNotation");
const QString kFile = QStringLiteral("txtFile");
const QString kLaunch = QStringLiteral("chkLaunch");
const QString kApp = QStringLiteral("txtApp");
const QString kMoveList = QStringLiteral("chkMoveList");
const QString kCharBoard = QStringLiteral("chkCharBoard");
const QString kData = QStringLiteral("chkData");

qint16 readNumber(Shell& shell, const QString& section, const QString& key)
{
    return profileNumber(GetProfile(shell, section, key));
}

void writeNumber(Shell& shell, const QString& section, const QString& key, int value)
{
    WriteProfile(shell, section, key, profileNumberText(value));
}

} // namespace

MailSetupValues readMailSetup(Shell& shell)
{
    MailSetupValues v;
    v.userName = GetProfile(shell, kMail, kUserName);
    v.userAddress = GetProfile(shell, kMail, kUserAddress);
    v.server = GetProfile(shell, kMail, kServer);
    v.domain = GetProfile(shell, kMail, kDomain);
    v.security = readNumber(shell, kMail, kSecurity);
    v.login = GetProfile(shell, kMail, kLogin);
    return v;
}

void writeMailSetup(Shell& shell, const MailSetupValues& v)
{
    WriteProfile(shell, kMail, kUserName, v.userName);
    WriteProfile(shell, kMail, kUserAddress, v.userAddress);
    WriteProfile(shell, kMail, kServer, v.server);
    WriteProfile(shell, kMail, kDomain, v.domain);
    writeNumber(shell, kMail, kSecurity, v.security);
    WriteProfile(shell, kMail, kLogin, v.login);
}

void applyMailSetup(Game& game, const MailSetupValues& v)
{
    game.mailDomain = v.domain;
    game.userName = v.userName;
    game.userAddress = v.userAddress;
    game.smtpServer = v.server;
    game.mailSecurity = (v.security >= 0 && v.security <= 2) ? v.security : 0;
    game.mailLogin = v.login;
}

MailOptionsValues readDefaultMailOptions(Shell& shell)
{
    MailOptionsValues v;
    v.method = readNumber(shell, kDefault, kMethod);
    v.file = GetProfile(shell, kDefault, kFile);
    v.launch = readNumber(shell, kDefault, kLaunch);
    v.app = GetProfile(shell, kDefault, kApp);
    v.moveList = readNumber(shell, kDefault, kMoveList);
    v.charBoard = readNumber(shell, kDefault, kCharBoard);
    v.data = readNumber(shell, kDefault, kData);
    v.notation = readNumber(shell, kDefault, kNotation);
    return v;
}

void writeDefaultMailOptions(Shell& shell, const MailOptionsValues& v)
{
    writeNumber(shell, kDefault, kMethod, v.method);
    writeNumber(shell, kDefault, kNotation, v.notation);
    WriteProfile(shell, kDefault, kFile, v.file);
    writeNumber(shell, kDefault, kLaunch, v.launch);
    WriteProfile(shell, kDefault, kApp, v.app);
    writeNumber(shell, kDefault, kMoveList, v.moveList);
    writeNumber(shell, kDefault, kCharBoard, v.charBoard);
    writeNumber(shell, kDefault, kData, v.data);
}

} // namespace zugpost
