#include "app/module_delivery.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace zugpost;

// A test program has no module beside it, as a program whose module was not installed: a
// send or an inbox check must say so (Mail Send reports it) and the keyring must answer as an
// empty one, so that the password is asked for instead of waited for.
TEST(ModuleDelivery, WithoutTheModuleASendOrCheckSaysWhatIsMissingAndTheKeyringHoldsNothing)
{
    ModuleDelivery delivery;
    try {
        delivery.sendSmtp(SmtpRequest());
        ADD_FAILURE() << "a send without the module went through";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Mail delivery is missing: zugpost-delivery.so is not installed");
    }
    try {
        delivery.fetchImap(ImapRequest());
        ADD_FAILURE() << "an inbox check without the module went through";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Mail delivery is missing: zugpost-delivery.so is not installed");
    }

    const std::unique_ptr<Keyring> keyring = delivery.keyring();
    int answers = 0;
    keyring->read(QStringLiteral("smtp:player@mail.example.org"),
                  [&](std::optional<QString> password) {
                      EXPECT_EQ(password, std::nullopt);
                      ++answers;
                  });
    keyring->write(QStringLiteral("smtp:player@mail.example.org"), QStringLiteral("secret"),
                   [&] { ++answers; });
    keyring->remove(QStringLiteral("smtp:player@mail.example.org"));
    EXPECT_EQ(answers, 2);
}
