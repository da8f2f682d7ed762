<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Board</name>
    <message>
        <source>spare square</source>
        <translation>Ablagefeld</translation>
    </message>
    <message>
        <source>piece in hand</source>
        <translation>Figur in der Hand</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, leer</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A square and the piece on it, as &quot;e2, white pawn&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>&amp;Wood</source>
        <translation>&amp;Holz</translation>
    </message>
    <message>
        <source>&amp;Green and cream</source>
        <translation>&amp;Grün und Creme</translation>
    </message>
    <message>
        <source>&amp;Blue-grey</source>
        <translation>&amp;Blaugrau</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>Hoher &amp;Kontrast</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>white king</source>
        <translation>weißer König</translation>
    </message>
    <message>
        <source>white queen</source>
        <translation>weiße Dame</translation>
    </message>
    <message>
        <source>white rook</source>
        <translation>weißer Turm</translation>
    </message>
    <message>
        <source>white bishop</source>
        <translation>weißer Läufer</translation>
    </message>
    <message>
        <source>white knight</source>
        <translation>weißer Springer</translation>
    </message>
    <message>
        <source>white pawn</source>
        <translation>weißer Bauer</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>schwarzer König</translation>
    </message>
    <message>
        <source>black queen</source>
        <translation>schwarze Dame</translation>
    </message>
    <message>
        <source>black rook</source>
        <translation>schwarzer Turm</translation>
    </message>
    <message>
        <source>black bishop</source>
        <translation>schwarzer Läufer</translation>
    </message>
    <message>
        <source>black knight</source>
        <translation>schwarzer Springer</translation>
    </message>
    <message>
        <source>black pawn</source>
        <translation>schwarzer Bauer</translation>
    </message>
    <message>
        <source>For help, write to support@zugpost.example with a short description of what you were doing.</source>
        <translation>Hilfe erhalten Sie unter support@zugpost.example; beschreiben Sie kurz, was Sie gerade getan haben.</translation>
    </message>
    <message>
        <source>Please send the text contained in the file &apos;%1&apos;.</source>
        <translation>Bitte senden Sie den Inhalt der Datei „%1“ mit.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation>es ist keine Datei angegeben</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not allow new files</source>
        <translation>der Ordner „%1“ erlaubt keine neuen Dateien</translation>
    </message>
    <message>
        <source>at %1 MB it is far too large for %2</source>
        <translation>mit %1 MB ist sie viel zu groß für %2</translation>
    </message>
    <message>
        <source>it is far too large for %1</source>
        <translation>sie ist viel zu groß für %1</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>sie ist größer als %1</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads round in a loop</source>
        <translation>es ist ein symbolischer Link, der im Kreis führt</translation>
    </message>
</context>
<context>
    <name>Delivery</name>
    <message>
        <source>%1 belongs to another version of Zugpost</source>
        <translation>%1 gehört zu einer anderen Version von Zugpost</translation>
    </message>
    <message>
        <source>%1 is not installed</source>
        <translation>%1 ist nicht installiert</translation>
    </message>
    <message>
        <source>Mail delivery is missing: %1</source>
        <translation>Der E-Mail-Versand fehlt: %1</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Zugpost games and mail</source>
        <translation>Zugpost-Partien und E-Mails</translation>
    </message>
    <message>
        <source>%1 vs %2</source>
        <translation>%1 gegen %2</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Ich</translation>
    </message>
    <message>
        <source>my opponent</source>
        <translation>mein Gegner</translation>
    </message>
    <message>
        <source>Do you wish to save first?</source>
        <translation>Möchten Sie zuerst speichern?</translation>
    </message>
    <message>
        <source>Save &quot;%1&quot; first?</source>
        <translation>„%1“ zuerst speichern?</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>This game asks to start the following program after mail is sent:

%1

May that program be started after mail is sent?</source>
        <translation>Diese Partie möchte nach dem Senden der E-Mail folgendes Programm starten:

%1

Darf dieses Programm nach dem Senden gestartet werden?</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(ohne Titel)</translation>
    </message>
    <message>
        <source>1 half-move</source>
        <translation>1 Halbzug</translation>
    </message>
    <message>
        <source>%1 half-moves</source>
        <translation>%1 Halbzüge</translation>
    </message>
    <message>
        <source>The file holds %1 different games. Which one do you want?</source>
        <translation>Die Datei enthält %1 verschiedene Partien. Welche möchten Sie?</translation>
    </message>
    <message>
        <source>Data file is not valid.</source>
        <translation>Die Datei ist keine gültige Partiedatei.</translation>
    </message>
    <message>
        <source>Open it anyway?</source>
        <translation>Trotzdem öffnen?</translation>
    </message>
    <message>
        <source>The pasted text</source>
        <translation>Der eingefügte Text</translation>
    </message>
    <message>
        <source>%1 is damaged. %2</source>
        <translation>%1 ist beschädigt. %2</translation>
    </message>
    <message>
        <source>(and %1 more problems)</source>
        <translation>(und %1 weitere Probleme)</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: the folder &quot;%2&quot; does not allow new files, and a save writes the new copy of the game beside the old one before it replaces it. Use Save As to save the game in another folder</source>
        <translation>„%1“ kann nicht geschrieben werden: Der Ordner „%2“ erlaubt keine neuen Dateien, und beim Speichern wird die neue Fassung der Partie erst neben die alte geschrieben, bevor sie diese ersetzt. Speichern Sie die Partie mit „Speichern unter“ in einem anderen Ordner</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>a game file</source>
        <translation>eine Partiedatei</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 of White&apos;s move %2</source>
        <translation>%1 im %2. Zug von Weiß</translation>
    </message>
    <message>
        <source>%1 of Black&apos;s move %2</source>
        <translation>%1 im %2. Zug von Schwarz</translation>
    </message>
    <message>
        <source>Line %1: %2 is %3 characters long, longer than any move&apos;s notation</source>
        <translation>Zeile %1: %2 ist %3 Zeichen lang, länger als jede Zugnotation</translation>
    </message>
    <message>
        <source>Line %1: %2 reads &quot;%3&quot;, not a number from %4 to %5 or %6</source>
        <translation>Zeile %1: %2 lautet „%3“, keine Zahl von %4 bis %5 oder %6</translation>
    </message>
    <message>
        <source>Line %1: %2 reads &quot;%3&quot;, not a number from %4 to %5</source>
        <translation>Zeile %1: %2 lautet „%3“, keine Zahl von %4 bis %5</translation>
    </message>
    <message>
        <source>The file ends after line %1, before %2</source>
        <translation>Die Datei endet nach Zeile %1, vor %2</translation>
    </message>
    <message>
        <source>the source square</source>
        <translation>das Ausgangsfeld</translation>
    </message>
    <message>
        <source>the target square</source>
        <translation>das Zielfeld</translation>
    </message>
    <message>
        <source>the piece</source>
        <translation>die Figur</translation>
    </message>
    <message>
        <source>the captured piece</source>
        <translation>die geschlagene Figur</translation>
    </message>
    <message>
        <source>the promotion</source>
        <translation>die Umwandlung</translation>
    </message>
    <message>
        <source>the notation</source>
        <translation>die Notation</translation>
    </message>
    <message>
        <source>Line %1: White&apos;s move %2 is missing</source>
        <translation>Zeile %1: Der %2. Zug von Weiß fehlt</translation>
    </message>
    <message>
        <source>Line %1: Black&apos;s move %2 is missing, yet the game goes on</source>
        <translation>Zeile %1: Der %2. Zug von Schwarz fehlt, doch die Partie geht weiter</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>der Titel</translation>
    </message>
    <message>
        <source>the board orientation</source>
        <translation>die Brettausrichtung</translation>
    </message>
    <message>
        <source>the number of moves</source>
        <translation>die Zahl der Züge</translation>
    </message>
    <message>
        <source>Line %1: the file announces %2 moves but holds at most %3</source>
        <translation>Zeile %1: Die Datei kündigt %2 Züge an, enthält aber höchstens %3</translation>
    </message>
    <message>
        <source>the mail method</source>
        <translation>die Versandart</translation>
    </message>
    <message>
        <source>the recipient</source>
        <translation>der Empfänger</translation>
    </message>
    <message>
        <source>the mail file</source>
        <translation>die Maildatei</translation>
    </message>
    <message>
        <source>the launch choice</source>
        <translation>die Wahl des Programmstarts</translation>
    </message>
    <message>
        <source>the program to launch</source>
        <translation>das zu startende Programm</translation>
    </message>
    <message>
        <source>the move list choice</source>
        <translation>die Wahl der Zugliste</translation>
    </message>
    <message>
        <source>the board choice</source>
        <translation>die Wahl des Bretts</translation>
    </message>
    <message>
        <source>the game data choice</source>
        <translation>die Wahl der Partiedaten</translation>
    </message>
    <message>
        <source>the notation style</source>
        <translation>die Notationsart</translation>
    </message>
    <message>
        <source>This game is damaged. %1</source>
        <translation>Diese Partie ist beschädigt. %1</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>gerade eben</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>vor %1 Min.</translation>
    </message>
    <message>
        <source>%1 h ago</source>
        <translation>vor %1 Std.</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>vor %1 Tagen</translation>
    </message>
    <message>
        <source>New move from %1%2, %3</source>
        <translation>Neuer Zug von %1%2, %3</translation>
    </message>
    <message>
        <source>New game from %1%2, %3</source>
        <translation>Neue Partie von %1%2, %3</translation>
    </message>
    <message>
        <source>From %1, %2: %3</source>
        <translation>Von %1, %2: %3</translation>
    </message>
    <message>
        <source>Your move</source>
        <translation>Sie sind am Zug</translation>
    </message>
    <message>
        <source>Their move</source>
        <translation>Gegner am Zug</translation>
    </message>
    <message>
        <source>This game differs from your saved copy from move %1 on.</source>
        <translation>Diese Partie weicht ab Zug %1 von Ihrer gespeicherten Fassung ab.</translation>
    </message>
    <message>
        <source>This game is older than your saved copy: %1 half-moves against %2.</source>
        <translation>Diese Partie ist älter als Ihre gespeicherte Fassung: %1 Halbzüge gegen %2.</translation>
    </message>
    <message>
        <source>another copy of Zugpost keeps &quot;%1&quot; locked</source>
        <translation>ein anderes laufendes Zugpost hält „%1“ gesperrt</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be made</source>
        <translation>der Ordner „%1“ kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>it is neither a Maildir nor an mbox file</source>
        <translation>es ist weder ein Maildir noch eine mbox-Datei</translation>
    </message>
    <message>
        <source>no mail folder is named</source>
        <translation>es ist kein Mailordner angegeben</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>es gibt ihn nicht</translation>
    </message>
    <message>
        <source>it is a folder, but no Maildir: it holds no cur and new folders</source>
        <translation>es ist ein Ordner, aber kein Maildir: Er enthält keine Ordner cur und new</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>The file holds %1 games. Which one do you want?</source>
        <translation>Die Datei enthält %1 Partien. Welche möchten Sie?</translation>
    </message>
    <message>
        <source>The game could not be copied to the clipboard.</source>
        <translation>Die Partie konnte nicht in die Zwischenablage kopiert werden.</translation>
    </message>
    <message>
        <source>a PGN file</source>
        <translation>eine PGN-Datei</translation>
    </message>
    <message>
        <source>The game was not imported. %1.</source>
        <translation>Die Partie wurde nicht importiert. %1.</translation>
    </message>
    <message>
        <source>The game was not imported: it does not begin at the start position, and a game of Zugpost always does.</source>
        <translation>Die Partie wurde nicht importiert: Sie beginnt nicht in der Grundstellung, und eine Partie von Zugpost tut das immer.</translation>
    </message>
    <message>
        <source>The game was not imported: move %1%2 %3 cannot be made on Zugpost&apos;s board.</source>
        <translation>Die Partie wurde nicht importiert: Zug %1%2 %3 ist auf dem Brett von Zugpost nicht ausführbar.</translation>
    </message>
    <message>
        <source>The text on the clipboard was not opened: at more than %1 it is far too large for a game</source>
        <translation>Der Text in der Zwischenablage wurde nicht geöffnet: Mit mehr als %1 ist er viel zu groß für eine Partie</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has been changed by someone else since Zugpost opened or saved this game (it is now dated %2). Saving would overwrite that version.

Save the game under another name instead, or overwrite the file?</source>
        <translation>Die Datei „%1“ wurde von jemand anderem geändert, seit Zugpost diese Partie geöffnet oder gespeichert hat (sie trägt jetzt das Datum %2). Speichern würde diese Fassung überschreiben.

Die Partie stattdessen unter einem anderen Namen speichern oder die Datei überschreiben?</translation>
    </message>
    <message>
        <source>cannot be looked at to see whether it is a game file (%1)</source>
        <translation>lässt sich nicht darauf prüfen, ob es eine Partiedatei ist (%1)</translation>
    </message>
    <message>
        <source>is a mail folder (mbox), not a game file</source>
        <translation>ist ein Mailordner (mbox), keine Partiedatei</translation>
    </message>
    <message>
        <source>is a saved mail, not a game file</source>
        <translation>ist eine gespeicherte E-Mail, keine Partiedatei</translation>
    </message>
    <message>
        <source>is a letter or other text that holds a game, not a game file</source>
        <translation>ist ein Brief oder ein anderer Text mit einer Partie, keine Partiedatei</translation>
    </message>
    <message>
        <source>is not a game file</source>
        <translation>ist keine Partiedatei</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; %2. Save As replaces only game files: choose another name for the game.</source>
        <translation>Die Datei „%1“ %2. „Speichern unter“ ersetzt nur Partiedateien: Wählen Sie einen anderen Namen für die Partie.</translation>
    </message>
</context>
<context>
    <name>Games</name>
    <message>
        <source>Games</source>
        <translation>Partien</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>Half-moves</source>
        <translation>Halbzüge</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Last change</source>
        <translation>Zuletzt geändert</translation>
    </message>
    <message>
        <source>No games yet: a game you save goes into your games folder.</source>
        <translation>Noch keine Partien: Eine gespeicherte Partie kommt in Ihren Partienordner.</translation>
    </message>
    <message>
        <source>This game needs a title: it is the subject of its mail and its name in your games folder.</source>
        <translation>Diese Partie braucht einen Titel: Er ist der Betreff ihrer E-Mails und ihr Name in Ihrem Partienordner.</translation>
    </message>
</context>
<context>
    <name>MailOptions</name>
    <message>
        <source>Executable</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Mail Options For The Current Game</source>
        <translation>E-Mail-Optionen für die aktuelle Partie</translation>
    </message>
    <message>
        <source>How Would You Like To Send Your Mail</source>
        <translation>Wie möchten Sie Ihre E-Mail versenden?</translation>
    </message>
    <message>
        <source>Launch another application after mail is sent</source>
        <translation>Nach dem Senden ein anderes Programm starten</translation>
    </message>
    <message>
        <source>Recipient for Internet Mail</source>
        <translation>Empfänger für Internet-Mail</translation>
    </message>
    <message>
        <source>&amp;Recipient:</source>
        <translation>&amp;Empfänger:</translation>
    </message>
    <message>
        <source>File to write the mail to</source>
        <translation>Datei, in die die E-Mail geschrieben wird</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Durchsuchen</translation>
    </message>
    <message>
        <source>Internet Mail (SMTP)</source>
        <translation>Internet-Mail (SMTP)</translation>
    </message>
    <message>
        <source>Copy Mail To The Clipboard</source>
        <translation>E-Mail in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Write Mail To a File</source>
        <translation>E-Mail in eine Datei schreiben</translation>
    </message>
    <message>
        <source>My mail program</source>
        <translation>Mein E-Mail-Programm</translation>
    </message>
    <message>
        <source>Application:</source>
        <translation>Programm:</translation>
    </message>
    <message>
        <source>What Would You Like To Include In Your Message</source>
        <translation>Was soll Ihre Nachricht enthalten?</translation>
    </message>
    <message>
        <source>Move List</source>
        <translation>Zugliste</translation>
    </message>
    <message>
        <source>Character representation of the game board</source>
        <translation>Das Brett in Textzeichen</translation>
    </message>
    <message>
        <source>Text data which another copy of Zugpost can read</source>
        <translation>Textdaten, die ein anderes Zugpost lesen kann</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>Notation</translation>
    </message>
    <message>
        <source>Algebraic</source>
        <translation>Algebraisch</translation>
    </message>
    <message>
        <source>Coordinate</source>
        <translation>Koordinaten</translation>
    </message>
    <message>
        <source>&amp;Make Default</source>
        <translation>Als &amp;Standard</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>MailSetup</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>IMAP account</source>
        <translation>IMAP-Konto</translation>
    </message>
    <message>
        <source>Mail folder on this computer</source>
        <translation>Mailordner auf diesem Rechner</translation>
    </message>
    <message>
        <source>Mail Setup</source>
        <translation>E-Mail-Einrichtung</translation>
    </message>
    <message>
        <source>host or host:port</source>
        <translation>Host oder Host:Port</translation>
    </message>
    <message>
        <source>The SMTP server&apos;s host name; add :port when it listens on another port than the usual one (25 plain, 587 STARTTLS, 465 TLS).</source>
        <translation>Der Hostname des SMTP-Servers; hängen Sie :Port an, wenn er nicht auf dem üblichen Port lauscht (25 unverschlüsselt, 587 STARTTLS, 465 TLS).</translation>
    </message>
    <message>
        <source>The login name at the server; empty when the server needs none. Zugpost asks for the password when it sends.</source>
        <translation>Der Anmeldename beim Server; leer, wenn der Server keinen braucht. Zugpost fragt beim Senden nach dem Passwort.</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Ihr Name:</translation>
    </message>
    <message>
        <source>User Address:</source>
        <translation>Ihre Adresse:</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>SMTP-Server:</translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation>Domäne:</translation>
    </message>
    <message>
        <source>Security:</source>
        <translation>Sicherheit:</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Anmeldename:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Durchsuchen</translation>
    </message>
    <message>
        <source>Maildir folder...</source>
        <translation>Maildir-Ordner...</translation>
    </message>
    <message>
        <source>mbox file...</source>
        <translation>mbox-Datei...</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> Minuten</translation>
    </message>
    <message>
        <source>Only by hand (File &gt; Check Mail)</source>
        <translation>Nur von Hand (Datei &gt; E-Mails abrufen)</translation>
    </message>
    <message>
        <source>Check Every</source>
        <translation>Abrufen alle</translation>
    </message>
    <message>
        <source>Incoming Mail:</source>
        <translation>Eingehende E-Mail:</translation>
    </message>
    <message>
        <source>IMAP Server:</source>
        <translation>IMAP-Server:</translation>
    </message>
    <message>
        <source>IMAP Security:</source>
        <translation>IMAP-Sicherheit:</translation>
    </message>
    <message>
        <source>IMAP Login:</source>
        <translation>IMAP-Anmeldename:</translation>
    </message>
    <message>
        <source>Mail Folder:</source>
        <translation>Mailordner:</translation>
    </message>
    <message>
        <source>Check Every:</source>
        <translation>Abrufen alle:</translation>
    </message>
</context>
<context>
    <name>Notation</name>
    <message>
        <source>This move breaks the rules of chess: %1. Make it anyway?</source>
        <translation>Dieser Zug verstößt gegen die Schachregeln: %1. Trotzdem ziehen?</translation>
    </message>
    <message>
        <source>a variation is not closed</source>
        <translation>eine Variante ist nicht geschlossen</translation>
    </message>
    <message>
        <source>a comment is not closed</source>
        <translation>ein Kommentar ist nicht geschlossen</translation>
    </message>
    <message>
        <source>a variation is closed that was never opened</source>
        <translation>eine Variante wird geschlossen, die nie geöffnet wurde</translation>
    </message>
    <message>
        <source>a NAG has no number</source>
        <translation>einer NAG fehlt die Zahl</translation>
    </message>
    <message>
        <source>unexpected character &apos;%1&apos;</source>
        <translation>unerwartetes Zeichen „%1“</translation>
    </message>
    <message>
        <source>a tag stands inside a variation</source>
        <translation>ein Tag steht in einer Variante</translation>
    </message>
    <message>
        <source>a tag has no name</source>
        <translation>ein Tag hat keinen Namen</translation>
    </message>
    <message>
        <source>the tag %1 has no value in quotes</source>
        <translation>der Tag %1 hat keinen Wert in Anführungszeichen</translation>
    </message>
    <message>
        <source>the tag %1 is not closed</source>
        <translation>der Tag %1 ist nicht geschlossen</translation>
    </message>
    <message>
        <source>The FEN tag is not a position: %1</source>
        <translation>Der FEN-Tag ist keine Stellung: %1</translation>
    </message>
    <message>
        <source>Move %1 %2 cannot be read as a move</source>
        <translation>Zug %1 %2 ist als Zug nicht lesbar</translation>
    </message>
    <message>
        <source>Move %1 %2 is ambiguous: %3</source>
        <translation>Zug %1 %2 ist mehrdeutig: %3</translation>
    </message>
    <message>
        <source>Move %1 %2 is not a legal move: %3</source>
        <translation>Zug %1 %2 ist kein regelgerechter Zug: %3</translation>
    </message>
    <message>
        <source>The recorded move %1 cannot be made; the game ends before it</source>
        <translation>Der aufgezeichnete Zug %1 ist nicht ausführbar; die Partie endet davor</translation>
    </message>
    <message>
        <source>The game record has no move for Black in move %1; the game ends there</source>
        <translation>Die Partieaufzeichnung hat im %1. Zug keinen Zug für Schwarz; die Partie endet dort</translation>
    </message>
    <message>
        <source>A promotion in the game record names no piece; the pawn became a queen</source>
        <translation>Eine Umwandlung in der Partieaufzeichnung nennt keine Figur; der Bauer wurde zur Dame</translation>
    </message>
    <message>
        <source>White to move (move %1).</source>
        <translation>Weiß am Zug (Zug %1).</translation>
    </message>
    <message>
        <source>Black to move (move %1).</source>
        <translation>Schwarz am Zug (Zug %1).</translation>
    </message>
    <message>
        <source>Last move: %1</source>
        <translation>Letzter Zug: %1</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Schach</translation>
    </message>
    <message>
        <source>Checkmate: Black wins</source>
        <translation>Matt: Schwarz gewinnt</translation>
    </message>
    <message>
        <source>Checkmate: White wins</source>
        <translation>Matt: Weiß gewinnt</translation>
    </message>
    <message>
        <source>Stalemate</source>
        <translation>Patt</translation>
    </message>
    <message>
        <source>Your move</source>
        <translation>Sie sind am Zug</translation>
    </message>
    <message>
        <source>Waiting for your opponent</source>
        <translation>Warten auf den Gegner</translation>
    </message>
    <message>
        <source>Waiting for %1</source>
        <translation>Warten auf %1</translation>
    </message>
    <message>
        <source>%1 is ambiguous: %2 pieces can go there.</source>
        <translation>%1 ist mehrdeutig: %2 Figuren können dorthin ziehen.</translation>
    </message>
    <message>
        <source>%1 was not made.</source>
        <translation>%1 wurde nicht gezogen.</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>Would You Like To Add Any Comments?</source>
        <translation>Möchten Sie eine Nachricht beifügen?</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>&amp;Cancel Mail</source>
        <translation>E-Mail &amp;abbrechen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>Password</name>
    <message>
        <source>Waiting for the keyring ...</source>
        <translation>Warten auf den Schlüsselbund ...</translation>
    </message>
    <message>
        <source>Waiting for the keyring&apos;s window: answer it to go on ...</source>
        <translation>Warten auf das Fenster des Schlüsselbunds: Beantworten Sie es, um fortzufahren ...</translation>
    </message>
    <message>
        <source>Keep the password in the desktop keyring? It will ask you to create one.</source>
        <translation>Das Passwort im Schlüsselbund der Arbeitsumgebung aufbewahren? Er wird Sie bitten, einen anzulegen.</translation>
    </message>
    <message>
        <source>Keep the password in the desktop keyring? It will ask you to unlock it.</source>
        <translation>Das Passwort im Schlüsselbund der Arbeitsumgebung aufbewahren? Er wird Sie bitten, ihn zu entsperren.</translation>
    </message>
    <message>
        <source>Password for %1 at %2:</source>
        <translation>Passwort für %1 bei %2:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Do you wish to save before exiting?</source>
        <translation>Möchten Sie vor dem Beenden speichern?</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>a FEN has four to six fields</source>
        <translation>eine FEN hat vier bis sechs Felder</translation>
    </message>
    <message>
        <source>rank %1 does not have eight squares</source>
        <translation>Reihe %1 hat keine acht Felder</translation>
    </message>
    <message>
        <source>rank %1 has more than eight squares</source>
        <translation>Reihe %1 hat mehr als acht Felder</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no piece letter</source>
        <translation>„%1“ ist kein Figurenbuchstabe</translation>
    </message>
    <message>
        <source>the placement does not have eight ranks of eight squares</source>
        <translation>die Stellung hat keine acht Reihen zu acht Feldern</translation>
    </message>
    <message>
        <source>the side to move is neither w nor b</source>
        <translation>die Seite am Zug ist weder w noch b</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no castling right</source>
        <translation>„%1“ ist kein Rochaderecht</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no en passant square</source>
        <translation>„%1“ ist kein En-passant-Feld</translation>
    </message>
    <message>
        <source>the half-move clock is no number</source>
        <translation>der Halbzugzähler ist keine Zahl</translation>
    </message>
    <message>
        <source>the move number is no number from 1 on</source>
        <translation>die Zugnummer ist keine Zahl ab 1</translation>
    </message>
    <message>
        <source>it uses the spare square</source>
        <translation>er benutzt das Ablagefeld</translation>
    </message>
    <message>
        <source>it leaves the board</source>
        <translation>er verlässt das Brett</translation>
    </message>
    <message>
        <source>there is no piece to move</source>
        <translation>dort steht keine Figur</translation>
    </message>
    <message>
        <source>it moves your opponent&apos;s piece</source>
        <translation>er zieht eine Figur des Gegners</translation>
    </message>
    <message>
        <source>the king or the rook has already moved</source>
        <translation>der König oder der Turm hat schon gezogen</translation>
    </message>
    <message>
        <source>there are pieces between the king and the rook</source>
        <translation>zwischen König und Turm stehen Figuren</translation>
    </message>
    <message>
        <source>the king may not castle out of check</source>
        <translation>der König darf nicht aus dem Schach heraus rochieren</translation>
    </message>
    <message>
        <source>the king may not castle through an attacked square</source>
        <translation>der König darf nicht über ein angegriffenes Feld rochieren</translation>
    </message>
    <message>
        <source>it puts your king in check</source>
        <translation>er stellt den eigenen König ins Schach</translation>
    </message>
    <message>
        <source>only a pawn reaching the last rank can be promoted</source>
        <translation>nur ein Bauer auf der letzten Reihe kann umgewandelt werden</translation>
    </message>
    <message>
        <source>the piece cannot move that way</source>
        <translation>so kann die Figur nicht ziehen</translation>
    </message>
    <message>
        <source>it captures a piece of your own</source>
        <translation>er schlägt eine eigene Figur</translation>
    </message>
    <message>
        <source>it captures the king</source>
        <translation>er schlägt den König</translation>
    </message>
    <message>
        <source>a pawn reaching the last rank must be promoted</source>
        <translation>ein Bauer auf der letzten Reihe muss umgewandelt werden</translation>
    </message>
    <message>
        <source>a pawn can only become a queen, rook, bishop or knight</source>
        <translation>ein Bauer kann nur zu Dame, Turm, Läufer oder Springer werden</translation>
    </message>
    <message>
        <source>it leaves your king in check</source>
        <translation>er lässt den eigenen König im Schach</translation>
    </message>
    <message>
        <source>kings</source>
        <translation>Könige</translation>
    </message>
    <message>
        <source>queens</source>
        <translation>Damen</translation>
    </message>
    <message>
        <source>rooks</source>
        <translation>Türme</translation>
    </message>
    <message>
        <source>bishops</source>
        <translation>Läufer</translation>
    </message>
    <message>
        <source>knights</source>
        <translation>Springer</translation>
    </message>
    <message>
        <source>pawns</source>
        <translation>Bauern</translation>
    </message>
    <message>
        <source>no king</source>
        <translation>kein König</translation>
    </message>
    <message>
        <source>no queen</source>
        <translation>keine Dame</translation>
    </message>
    <message>
        <source>no rook</source>
        <translation>kein Turm</translation>
    </message>
    <message>
        <source>no bishop</source>
        <translation>kein Läufer</translation>
    </message>
    <message>
        <source>no knight</source>
        <translation>kein Springer</translation>
    </message>
    <message>
        <source>no pawn</source>
        <translation>kein Bauer</translation>
    </message>
    <message>
        <source>%1 is not allowed in chess: %2</source>
        <translation>%1 ist im Schach nicht erlaubt: %2</translation>
    </message>
    <message>
        <source>it needs the piece the pawn becomes (Q, R, B or N)</source>
        <translation>es fehlt die Figur, zu der der Bauer wird (Q, R, B oder N)</translation>
    </message>
    <message>
        <source>%1 needs the piece the pawn becomes (Q, R, B or N)</source>
        <translation>Bei %1 fehlt die Figur, zu der der Bauer wird (Q, R, B oder N)</translation>
    </message>
    <message>
        <source>%1 on %2 can move to %3</source>
        <translation>%1 auf %2 kann nach %3 ziehen</translation>
    </message>
    <message>
        <source>%1 on the %2-file can move to %3</source>
        <translation>%1 auf der %2-Linie kann nach %3 ziehen</translation>
    </message>
    <message>
        <source>%1 on rank %2 can move to %3</source>
        <translation>%1 auf der %2. Reihe kann nach %3 ziehen</translation>
    </message>
    <message>
        <source>%1 can move to %2</source>
        <translation>%1 kann nach %2 ziehen</translation>
    </message>
    <message>
        <source>there is a piece of your own on %1</source>
        <translation>auf %1 steht eine eigene Figur</translation>
    </message>
    <message>
        <source>There is a piece of your own on %1</source>
        <translation>Auf %1 steht eine eigene Figur</translation>
    </message>
    <message>
        <source>the %1 on %2 and %3 can both go there</source>
        <translation>die %1 auf %2 und %3 können beide dorthin ziehen</translation>
    </message>
    <message>
        <source>the %1 on %2 and %3 can all go there</source>
        <translation>die %1 auf %2 und %3 können alle dorthin ziehen</translation>
    </message>
    <message>
        <source>%1 is ambiguous: %2</source>
        <translation>%1 ist mehrdeutig: %2</translation>
    </message>
    <message>
        <source>no move was typed</source>
        <translation>es wurde kein Zug eingegeben</translation>
    </message>
    <message>
        <source>No move was typed</source>
        <translation>Es wurde kein Zug eingegeben</translation>
    </message>
    <message>
        <source>it cannot be read as a move</source>
        <translation>das ist als Zug nicht lesbar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a move</source>
        <translation>„%1“ ist als Zug nicht lesbar</translation>
    </message>
    <message>
        <source>there is no piece on %1</source>
        <translation>auf %1 steht keine Figur</translation>
    </message>
    <message>
        <source>There is no piece on %1</source>
        <translation>Auf %1 steht keine Figur</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read: %2</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The settings were not stored: another copy of Zugpost keeps &quot;%1&quot; locked</source>
        <translation>Die Einstellungen wurden nicht gespeichert: Ein anderes laufendes Zugpost hält „%1“ gesperrt</translation>
    </message>
</context>
<context>
    <name>zugpost::AboutDialog</name>
    <message>
        <source>About Zugpost</source>
        <translation>Über Zugpost</translation>
    </message>
    <message>
        <source>Zugpost icon</source>
        <translation>Zugpost-Symbol</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Zugpost developers</source>
        <translation>Copyright © 2026 die Entwickler von Zugpost</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>zugpost::BoardView</name>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
    <message>
        <source>spare</source>
        <translation>Ablage</translation>
    </message>
</context>
<context>
    <name>zugpost::HelpViewer</name>
    <message>
        <source>Zugpost Help</source>
        <translation>Zugpost-Hilfe</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Die Hilfedatei %1 konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>zugpost::MainWindow</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;as</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>&amp;Games...</source>
        <translation>&amp;Partien...</translation>
    </message>
    <message>
        <source>&amp;Import PGN...</source>
        <translation>PGN &amp;importieren...</translation>
    </message>
    <message>
        <source>Export &amp;PGN...</source>
        <translation>PGN e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Mail Setup</source>
        <translation>&amp;E-Mail-Einrichtung</translation>
    </message>
    <message>
        <source>Mail S&amp;end</source>
        <translation>E-Mail sen&amp;den</translation>
    </message>
    <message>
        <source>&amp;Check Mail</source>
        <translation>E-Mails &amp;abrufen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Take back</source>
        <translation>Zug &amp;zurücknehmen</translation>
    </message>
    <message>
        <source>&amp;Paste Game</source>
        <translation>Partie &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Copy PGN</source>
        <translation>PGN &amp;kopieren</translation>
    </message>
    <message>
        <source>Mail &amp;Options</source>
        <translation>E-Mail-&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über Zugpost</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open a game</source>
        <translation>Eine Partie öffnen</translation>
    </message>
    <message>
        <source>Mail Send</source>
        <translation>E-Mail senden</translation>
    </message>
    <message>
        <source>Send the game by mail</source>
        <translation>Die Partie per E-Mail senden</translation>
    </message>
    <message>
        <source>Mail Options</source>
        <translation>E-Mail-Optionen</translation>
    </message>
    <message>
        <source>Mail options for this game</source>
        <translation>E-Mail-Optionen dieser Partie</translation>
    </message>
    <message>
        <source>Check Mark</source>
        <translation>Schachzeichen</translation>
    </message>
    <message>
        <source>Mark or unmark check on the last move</source>
        <translation>Den letzten Zug als Schach markieren oder die Markierung entfernen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Exit Zugpost</source>
        <translation>Zugpost beenden</translation>
    </message>
    <message>
        <source>Check Mail</source>
        <translation>E-Mails abrufen</translation>
    </message>
    <message>
        <source>Check for moves that arrived by mail (F5)</source>
        <translation>Nach Zügen sehen, die per E-Mail gekommen sind (F5)</translation>
    </message>
    <message>
        <source>&amp;Move:</source>
        <translation>&amp;Zug:</translation>
    </message>
    <message>
        <source>e.g. Nf3 (Ctrl+M)</source>
        <translation>z. B. Nf3 (Strg+M)</translation>
    </message>
    <message>
        <source>Type a move (Nf3, exd5, O-O, e8=Q or e2e4) and press Return</source>
        <translation>Einen Zug eingeben (Nf3, exd5, O-O, e8=Q oder e2e4) und die Eingabetaste drücken</translation>
    </message>
    <message>
        <source>Turn the board</source>
        <translation>Das Brett drehen</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Move List:</source>
        <translation>Zugliste:</translation>
    </message>
    <message>
        <source>Move List</source>
        <translation>Zugliste</translation>
    </message>
    <message>
        <source>Last move %1</source>
        <translation>Letzter Zug %1</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Coordinates</source>
        <translation>&amp;Koordinaten</translation>
    </message>
    <message>
        <source>&amp;Board</source>
        <translation>&amp;Brett</translation>
    </message>
</context>
<context>
    <name>zugpost::PromotionDialog</name>
    <message>
        <source>Promotion</source>
        <translation>Umwandlung</translation>
    </message>
</context>
<context>
    <name>zugpost::QtShell</name>
    <message>
        <source>No program is named.</source>
        <translation>Es ist kein Programm angegeben.</translation>
    </message>
    <message>
        <source>The program &quot;%1&quot; could not be started.</source>
        <translation>Das Programm „%1“ konnte nicht gestartet werden.</translation>
    </message>
</context>
</TS>
