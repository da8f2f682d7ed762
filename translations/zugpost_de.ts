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
    <message>
        <source>a comma</source>
        <translation>ein Komma</translation>
    </message>
    <message>
        <source>a semicolon</source>
        <translation>ein Semikolon</translation>
    </message>
    <message>
        <source>a quote</source>
        <translation>ein Anführungszeichen</translation>
    </message>
    <message>
        <source>a bracket</source>
        <translation>eine Klammer</translation>
    </message>
    <message>
        <source>a percent sign</source>
        <translation>ein Prozentzeichen</translation>
    </message>
    <message>
        <source>white space</source>
        <translation>Leerraum</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot;, which </source>
        <translation>sie enthält „%1“, </translation>
    </message>
    <message>
        <source>a mail address cannot hold: only plain ASCII letters, digits and signs</source>
        <translation>was eine E-Mail-Adresse nicht enthalten kann: nur einfache ASCII-Buchstaben, Ziffern und Zeichen</translation>
    </message>
    <message>
        <source>nothing follows the @</source>
        <translation>nach dem @ steht nichts</translation>
    </message>
    <message>
        <source>the address &quot;%1&quot; after the @ is no IPv4 or IPv6 address</source>
        <translation>die Adresse „%1“ nach dem @ ist keine IPv4- oder IPv6-Adresse</translation>
    </message>
    <message>
        <source>it holds more than one @</source>
        <translation>sie enthält mehr als ein @</translation>
    </message>
    <message>
        <source>its domain &quot;%1&quot; has an empty part (a dot at an end, or two dots together)</source>
        <translation>ihre Domäne „%1“ hat einen leeren Teil (ein Punkt am Ende oder zwei Punkte nebeneinander)</translation>
    </message>
    <message>
        <source>a domain name cannot hold</source>
        <translation>was ein Domänenname nicht enthalten kann</translation>
    </message>
    <message>
        <source>a part of its domain &quot;%1&quot; begins or ends with a hyphen</source>
        <translation>ein Teil ihrer Domäne „%1“ beginnt oder endet mit einem Bindestrich</translation>
    </message>
    <message>
        <source>a part of its domain is longer than %1 characters</source>
        <translation>ein Teil ihrer Domäne ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>the double quote at its start is never closed</source>
        <translation>das Anführungszeichen an ihrem Anfang wird nie geschlossen</translation>
    </message>
    <message>
        <source>nothing stands between the double quotes</source>
        <translation>zwischen den Anführungszeichen steht nichts</translation>
    </message>
    <message>
        <source>the @ must follow the closing double quote</source>
        <translation>das @ muss auf das schließende Anführungszeichen folgen</translation>
    </message>
    <message>
        <source>nothing stands before the @</source>
        <translation>vor dem @ steht nichts</translation>
    </message>
    <message>
        <source>may stand before the @ only between double quotes</source>
        <translation>was vor dem @ nur zwischen Anführungszeichen stehen darf</translation>
    </message>
    <message>
        <source>a dot begins or ends the part before the @, or two dots stand together</source>
        <translation>ein Punkt beginnt oder beendet den Teil vor dem @, oder zwei Punkte stehen nebeneinander</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>sie ist leer</translation>
    </message>
    <message>
        <source>it holds a line break or another control character</source>
        <translation>sie enthält einen Zeilenumbruch oder ein anderes Steuerzeichen</translation>
    </message>
    <message>
        <source>it holds %1</source>
        <translation>sie enthält %1</translation>
    </message>
    <message>
        <source>it has no @ between the name and the domain</source>
        <translation>sie hat kein @ zwischen Name und Domäne</translation>
    </message>
    <message>
        <source>the part before the @ is longer than %1 characters</source>
        <translation>der Teil vor dem @ ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>it is longer than the %1 characters a mail address may have</source>
        <translation>sie ist länger als die %1 Zeichen, die eine E-Mail-Adresse haben darf</translation>
    </message>
    <message>
        <source>The recipient &quot;%1&quot; cannot be handed to your mail program: %2. To send to this address, choose &quot;Internet Mail (SMTP)&quot; or &quot;Copy Mail To The Clipboard&quot; in Mail Options.</source>
        <translation>Der Empfänger „%1“ kann nicht an Ihr E-Mail-Programm übergeben werden: %2. Um an diese Adresse zu senden, wählen Sie in den E-Mail-Optionen „Internet-Mail (SMTP)“ oder „E-Mail in die Zwischenablage kopieren“.</translation>
    </message>
    <message>
        <source>a mail program could read as part of the message&apos;s fields: only letters, digits, &quot;.&quot;, &quot;_&quot;, &quot;+&quot; and &quot;-&quot; may stand before the @</source>
        <translation>was ein E-Mail-Programm als Teil der Nachrichtenfelder lesen könnte: Vor dem @ dürfen nur Buchstaben, Ziffern, „.“, „_“, „+“ und „-“ stehen</translation>
    </message>
    <message>
        <source>a mail program takes no address literal after the @</source>
        <translation>ein E-Mail-Programm nimmt nach dem @ keine IP-Adresse in Klammern an</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a mail address: %3.</source>
        <translation>%1 „%2“ ist keine E-Mail-Adresse: %3.</translation>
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
    <message>
        <source>a response longer than %1 bytes</source>
        <translation>eine Antwort länger als %1 Bytes</translation>
    </message>
    <message>
        <source>a literal too large to hold: </source>
        <translation>ein Literal, zu groß zum Aufnehmen: </translation>
    </message>
    <message>
        <source>check</source>
        <translation>Abruf</translation>
    </message>
    <message>
        <source>the server does not offer STARTTLS</source>
        <translation>der Server bietet kein STARTTLS an</translation>
    </message>
    <message>
        <source>data before the TLS handshake</source>
        <translation>Daten vor dem TLS-Handshake</translation>
    </message>
    <message>
        <source>no login over an unencrypted connection</source>
        <translation>keine Anmeldung über eine unverschlüsselte Verbindung</translation>
    </message>
    <message>
        <source>the server offers neither AUTHENTICATE PLAIN nor LOGIN</source>
        <translation>der Server bietet weder AUTHENTICATE PLAIN noch LOGIN an</translation>
    </message>
    <message>
        <source>refused before connecting</source>
        <translation>vor dem Verbinden abgelehnt</translation>
    </message>
    <message>
        <source>the server greets as logged in, before STARTTLS</source>
        <translation>der Server grüßt schon vor STARTTLS als angemeldet</translation>
    </message>
    <message>
        <source>not an IP address</source>
        <translation>keine IP-Adresse</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>the whole %1 took longer than %2 s</source>
        <translation>der ganze Vorgang (%1) dauerte länger als %2 s</translation>
    </message>
    <message>
        <source>TLS is not available</source>
        <translation>TLS ist nicht verfügbar</translation>
    </message>
    <message>
        <source>reply line too long</source>
        <translation>Antwortzeile zu lang</translation>
    </message>
    <message>
        <source>send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>the server offers neither AUTH PLAIN nor AUTH LOGIN</source>
        <translation>der Server bietet weder AUTH PLAIN noch AUTH LOGIN an</translation>
    </message>
    <message>
        <source>TLS was not asked for</source>
        <translation>TLS wurde nicht verlangt</translation>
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
        <translation>meinen Gegner</translation>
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
    <message>
        <source> Mail Send shows the mail options before anything is sent.</source>
        <translation> „E-Mail senden“ zeigt die E-Mail-Optionen, bevor etwas gesendet wird.</translation>
    </message>
    <message>
        <source>The game&apos;s recipient</source>
        <translation>Der Empfänger der Partie</translation>
    </message>
    <message>
        <source> It was left out.</source>
        <translation> Er wurde weggelassen.</translation>
    </message>
    <message>
        <source>The Reply-To address</source>
        <translation>Die Reply-To-Adresse</translation>
    </message>
    <message>
        <source>The From address</source>
        <translation>Die From-Adresse</translation>
    </message>
    <message>
        <source> The reply does not go there.</source>
        <translation> Die Antwort geht nicht dorthin.</translation>
    </message>
    <message>
        <source>The game names %1; the mail came from %2</source>
        <translation>Die Partie nennt %1; die E-Mail kam von %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no PGN game.</source>
        <translation>„%1“ enthält keine PGN-Partie.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no PGN file: line %2: %3.</source>
        <translation>„%1“ ist keine PGN-Datei: Zeile %2: %3.</translation>
    </message>
    <message>
        <source>Reading the mail folder &quot;%1&quot; ...</source>
        <translation>Lesen des Mailordners „%1“ ...</translation>
    </message>
    <message>
        <source>The file holds %1 games that can be read. Which one do you want?</source>
        <translation>Die Datei enthält %1 lesbare Partien. Welche möchten Sie?</translation>
    </message>
    <message>
        <source>The game %1 (line %2) cannot be read: line %3: %4.</source>
        <translation>Die Partie %1 (Zeile %2) ist nicht lesbar: Zeile %3: %4.</translation>
    </message>
    <message>
        <source>Reading the PGN file ...</source>
        <translation>Lesen der PGN-Datei ...</translation>
    </message>
    <message>
        <source>The game was not imported: it has %1 moves, and a game file holds at most %2.</source>
        <translation>Die Partie wurde nicht importiert: Sie hat %1 Züge, und eine Partiedatei fasst höchstens %2.</translation>
    </message>
    <message>
        <source>Importing the game ...</source>
        <translation>Importieren der Partie ...</translation>
    </message>
    <message>
        <source>The result %1 in the file does not agree with the mate on the board.</source>
        <translation>Das Ergebnis %1 in der Datei passt nicht zum Matt auf dem Brett.</translation>
    </message>
    <message>
        <source>Line %1: the %2 line ends before %3</source>
        <translation>Zeile %1: Die Zeile %2 endet vor %3</translation>
    </message>
    <message>
        <source>Game over: %1</source>
        <translation>Partie beendet: %1</translation>
    </message>
    <message>
        <source>Line %1: %2 reads &quot;%3&quot;, not %4</source>
        <translation>Zeile %1: %2 lautet „%3“, nicht %4</translation>
    </message>
    <message>
        <source>Line %1: %2 reads &quot;%3&quot;, not a date and time in UTC</source>
        <translation>Zeile %1: %2 lautet „%3“, kein Datum mit Uhrzeit in UTC</translation>
    </message>
    <message>
        <source>Line %1: the result reads &quot;%2&quot;, yet that ending gives %3</source>
        <translation>Zeile %1: Das Ergebnis lautet „%2“, doch dieses Partieende ergibt %3</translation>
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
    <message>
        <source>Deadline</source>
        <translation>Frist</translation>
    </message>
    <message>
        <source>Your time</source>
        <translation>Ihre Zeit</translation>
    </message>
    <message>
        <source>Their time</source>
        <translation>Zeit des Gegners</translation>
    </message>
    <message>
        <source>Last move</source>
        <translation>Letzter Zug</translation>
    </message>
    <message>
        <source>over</source>
        <translation>abgelaufen</translation>
    </message>
</context>
<context>
    <name>Mail</name>
    <message>
        <source>No error.</source>
        <translation>Kein Fehler.</translation>
    </message>
    <message>
        <source>System level interrupt interrupted socket operation.</source>
        <translation>Eine Unterbrechung des Systems hat den Socket-Vorgang abgebrochen.</translation>
    </message>
    <message>
        <source>Generic error for invalid format (bad format).</source>
        <translation>Allgemeiner Fehler für ein ungültiges Format.</translation>
    </message>
    <message>
        <source>Generic error for access violation.</source>
        <translation>Allgemeiner Fehler für eine Zugriffsverletzung.</translation>
    </message>
    <message>
        <source>Generic error for fault.</source>
        <translation>Allgemeiner Fehler.</translation>
    </message>
    <message>
        <source>Generic error for invalid format, entry, etc.</source>
        <translation>Allgemeiner Fehler für ein ungültiges Format, einen ungültigen Eintrag usw.</translation>
    </message>
    <message>
        <source>Generic file error.</source>
        <translation>Allgemeiner Dateifehler.</translation>
    </message>
    <message>
        <source>The IP address provided is not valid or the host specified by the IP address does not exist.</source>
        <translation>Die angegebene IP-Adresse ist ungültig, oder den Rechner mit dieser IP-Adresse gibt es nicht.</translation>
    </message>
    <message>
        <source>Invalid socket or not connected to remote.</source>
        <translation>Ungültiger Socket oder keine Verbindung zur Gegenstelle.</translation>
    </message>
    <message>
        <source>The specified address is already in use.</source>
        <translation>Die angegebene Adresse wird bereits verwendet.</translation>
    </message>
    <message>
        <source>The specified address is not available.</source>
        <translation>Die angegebene Adresse ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>The connected network is not available.</source>
        <translation>Das verbundene Netzwerk ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>The connected network is not reachable.</source>
        <translation>Das verbundene Netzwerk ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The connected network connection has been reset.</source>
        <translation>Die Netzwerkverbindung wurde zurückgesetzt.</translation>
    </message>
    <message>
        <source>The current connection has been aborted by the network or intermediate services.</source>
        <translation>Die Verbindung wurde vom Netzwerk oder von einer Zwischenstelle abgebrochen.</translation>
    </message>
    <message>
        <source>The current socket connection has been reset.</source>
        <translation>Die Socket-Verbindung wurde zurückgesetzt.</translation>
    </message>
    <message>
        <source>The current socket has not been connected.</source>
        <translation>Der Socket ist nicht verbunden.</translation>
    </message>
    <message>
        <source>The connection has been shutdown.</source>
        <translation>Die Verbindung wurde beendet.</translation>
    </message>
    <message>
        <source>The current connection has timed-out.</source>
        <translation>Die Verbindung hat die Zeit überschritten.</translation>
    </message>
    <message>
        <source>The requested connection has been refused by the remote host.</source>
        <translation>Die Gegenstelle hat die Verbindung abgelehnt.</translation>
    </message>
    <message>
        <source>Specified host name is too long.</source>
        <translation>Der angegebene Hostname ist zu lang.</translation>
    </message>
    <message>
        <source>Remote host is currently unavailable.</source>
        <translation>Die Gegenstelle ist zurzeit nicht verfügbar.</translation>
    </message>
    <message>
        <source>Remote host is currently unreachable.</source>
        <translation>Die Gegenstelle ist zurzeit nicht erreichbar.</translation>
    </message>
    <message>
        <source>Remote system is not ready.</source>
        <translation>Das entfernte System ist nicht bereit.</translation>
    </message>
    <message>
        <source>Current socket version is not supported by the application.</source>
        <translation>Diese Socket-Version wird vom Programm nicht unterstützt.</translation>
    </message>
    <message>
        <source>Socket API is not initialized.</source>
        <translation>Die Socket-Schnittstelle ist nicht initialisiert.</translation>
    </message>
    <message>
        <source>Socket has been disconnected.</source>
        <translation>Der Socket wurde getrennt.</translation>
    </message>
    <message>
        <source>A restart marker has been received from the remote host.</source>
        <translation>Von der Gegenstelle kam eine Neustartmarke.</translation>
    </message>
    <message>
        <source>FTP service will be ready later.</source>
        <translation>Der FTP-Dienst ist später bereit.</translation>
    </message>
    <message>
        <source>FTP data connection is already open.</source>
        <translation>Die FTP-Datenverbindung ist bereits offen.</translation>
    </message>
    <message>
        <source>FTP file status is OK.</source>
        <translation>Der FTP-Dateistatus ist in Ordnung.</translation>
    </message>
    <message>
        <source>FTP command is OK.</source>
        <translation>Der FTP-Befehl ist in Ordnung.</translation>
    </message>
    <message>
        <source>FTP command is not implemented.</source>
        <translation>Der FTP-Befehl ist nicht implementiert.</translation>
    </message>
    <message>
        <source>No mail connection is available.</source>
        <translation>Es ist keine Mailverbindung verfügbar.</translation>
    </message>
    <message>
        <source>Originating e-mail address is invalid.</source>
        <translation>Die Absenderadresse ist ungültig.</translation>
    </message>
    <message>
        <source>Destination e-mail address is invalid.</source>
        <translation>Die Empfängeradresse ist ungültig.</translation>
    </message>
    <message>
        <source>Domain name provided to SMTP is invalid.</source>
        <translation>Der an SMTP übergebene Domänenname ist ungültig.</translation>
    </message>
    <message>
        <source>Cannot send e-mail data.</source>
        <translation>Die E-Mail-Daten können nicht gesendet werden.</translation>
    </message>
    <message>
        <source>Cannot end the transmission of e-mail.</source>
        <translation>Die Übertragung der E-Mail kann nicht beendet werden.</translation>
    </message>
    <message>
        <source>Unable to end the e-mail session.</source>
        <translation>Die E-Mail-Sitzung kann nicht beendet werden.</translation>
    </message>
    <message>
        <source>CC address(es) are invalid.</source>
        <translation>CC-Adresse(n) ungültig.</translation>
    </message>
    <message>
        <source>FTP service is ready for new user.</source>
        <translation>Der FTP-Dienst ist für einen neuen Benutzer bereit.</translation>
    </message>
    <message>
        <source>POP statistics unavailable.</source>
        <translation>POP-Statistik nicht verfügbar.</translation>
    </message>
    <message>
        <source>POP e-mail list is unavailable.</source>
        <translation>Die POP-Mailliste ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Invalid POP account user name.</source>
        <translation>Ungültiger Benutzername des POP-Kontos.</translation>
    </message>
    <message>
        <source>Invalid POP account user password.</source>
        <translation>Ungültiges Passwort des POP-Kontos.</translation>
    </message>
    <message>
        <source>Unable to logoff of POP server.</source>
        <translation>Abmelden vom POP-Server nicht möglich.</translation>
    </message>
    <message>
        <source>Unable to delete mail.</source>
        <translation>Die E-Mail kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Unable to get mail.</source>
        <translation>Die E-Mail kann nicht abgerufen werden.</translation>
    </message>
    <message>
        <source>Unable to undelete mail.</source>
        <translation>Die E-Mail kann nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Unable to retrieve UIDL information.</source>
        <translation>Die UIDL-Angaben können nicht abgerufen werden.</translation>
    </message>
    <message>
        <source>Unable to log into FTP server.</source>
        <translation>Anmelden beim FTP-Server nicht möglich.</translation>
    </message>
    <message>
        <source>Requested file action OK, completed.</source>
        <translation>Angeforderte Dateiaktion in Ordnung, abgeschlossen.</translation>
    </message>
    <message>
        <source>Path created.</source>
        <translation>Pfad angelegt.</translation>
    </message>
    <message>
        <source>Invalid FTP password.</source>
        <translation>Ungültiges FTP-Passwort.</translation>
    </message>
    <message>
        <source>Invalid FTP account.</source>
        <translation>Ungültiges FTP-Konto.</translation>
    </message>
    <message>
        <source>File aciton pending further information.</source>
        <translation>Die Dateiaktion wartet auf weitere Angaben.</translation>
    </message>
    <message>
        <source>Service disconnected.</source>
        <translation>Dienst getrennt.</translation>
    </message>
    <message>
        <source>No such newsgroup.</source>
        <translation>Diese Newsgroup gibt es nicht.</translation>
    </message>
    <message>
        <source>No newsgroup selected for operation.</source>
        <translation>Keine Newsgroup ausgewählt.</translation>
    </message>
    <message>
        <source>No article has been selected.</source>
        <translation>Kein Artikel ausgewählt.</translation>
    </message>
    <message>
        <source>No next article available in selected group.</source>
        <translation>Kein nächster Artikel in der gewählten Gruppe.</translation>
    </message>
    <message>
        <source>No previous article available in selected group.</source>
        <translation>Kein vorheriger Artikel in der gewählten Gruppe.</translation>
    </message>
    <message>
        <source>No such article available in selected group.</source>
        <translation>Diesen Artikel gibt es in der gewählten Gruppe nicht.</translation>
    </message>
    <message>
        <source>Cannot open data connection.</source>
        <translation>Die Datenverbindung kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Connection closed; transfer aborted.</source>
        <translation>Verbindung geschlossen; Übertragung abgebrochen.</translation>
    </message>
    <message>
        <source>Article not wanted, do not send to server.</source>
        <translation>Artikel nicht erwünscht, nicht an den Server senden.</translation>
    </message>
    <message>
        <source>Transfer failed, try again later.</source>
        <translation>Übertragung fehlgeschlagen, später erneut versuchen.</translation>
    </message>
    <message>
        <source>Article rejected, do no resend.</source>
        <translation>Artikel abgelehnt, nicht erneut senden.</translation>
    </message>
    <message>
        <source>Posting of articles not allowed.</source>
        <translation>Das Veröffentlichen von Artikeln ist nicht erlaubt.</translation>
    </message>
    <message>
        <source>Posting of the article failed.</source>
        <translation>Das Veröffentlichen des Artikels ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Requested file action not taken.</source>
        <translation>Angeforderte Dateiaktion nicht ausgeführt.</translation>
    </message>
    <message>
        <source>Local error in processing.</source>
        <translation>Lokaler Fehler bei der Verarbeitung.</translation>
    </message>
    <message>
        <source>Insufficient storage space in system.</source>
        <translation>Zu wenig Speicherplatz im System.</translation>
    </message>
    <message>
        <source>Syntax error, command unrecognized.</source>
        <translation>Syntaxfehler, Befehl nicht erkannt.</translation>
    </message>
    <message>
        <source>Syntax error in arguments.</source>
        <translation>Syntaxfehler in den Argumenten.</translation>
    </message>
    <message>
        <source>Access is restricted or denied.</source>
        <translation>Der Zugriff ist eingeschränkt oder verweigert.</translation>
    </message>
    <message>
        <source>Program fault, operation not performed.</source>
        <translation>Programmfehler, Vorgang nicht ausgeführt.</translation>
    </message>
    <message>
        <source>FTP command not implemented.</source>
        <translation>FTP-Befehl nicht implementiert.</translation>
    </message>
    <message>
        <source>Not logged into remote host.</source>
        <translation>Nicht bei der Gegenstelle angemeldet.</translation>
    </message>
    <message>
        <source>Need account on remote host to store files.</source>
        <translation>Zum Ablegen von Dateien ist ein Konto bei der Gegenstelle nötig.</translation>
    </message>
    <message>
        <source>Requested action not taken.</source>
        <translation>Angeforderte Aktion nicht ausgeführt.</translation>
    </message>
    <message>
        <source>Page type unknown.</source>
        <translation>Seitentyp unbekannt.</translation>
    </message>
    <message>
        <source>Exceeded storage allocation.</source>
        <translation>Zugeteilter Speicherplatz überschritten.</translation>
    </message>
    <message>
        <source>File name not allowed.</source>
        <translation>Dateiname nicht erlaubt.</translation>
    </message>
    <message>
        <source>Local file is invalid.</source>
        <translation>Die lokale Datei ist ungültig.</translation>
    </message>
    <message>
        <source>Host not found.</source>
        <translation>Rechner nicht gefunden.</translation>
    </message>
    <message>
        <source>Not authorized, host not found.</source>
        <translation>Nicht berechtigt, Rechner nicht gefunden.</translation>
    </message>
    <message>
        <source>Non-recoverable error.</source>
        <translation>Nicht behebbarer Fehler.</translation>
    </message>
    <message>
        <source>No data available for request.</source>
        <translation>Für die Anfrage liegen keine Daten vor.</translation>
    </message>
    <message>
        <source>Query requires an output file.</source>
        <translation>Die Abfrage braucht eine Ausgabedatei.</translation>
    </message>
    <message>
        <source>Unable to execute application.</source>
        <translation>Das Programm kann nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>Unable to send data.</source>
        <translation>Die Daten können nicht gesendet werden.</translation>
    </message>
    <message>
        <source>Unable to connect to remote.</source>
        <translation>Keine Verbindung zur Gegenstelle möglich.</translation>
    </message>
    <message>
        <source>Invalid or unsupported attachment.</source>
        <translation>Ungültiger oder nicht unterstützter Anhang.</translation>
    </message>
    <message>
        <source>Requested operation already being executed.  Retry the request or continue.</source>
        <translation>Der angeforderte Vorgang läuft bereits. Wiederholen Sie die Anfrage oder fahren Sie fort.</translation>
    </message>
    <message>
        <source>checking the addresses and the subject</source>
        <translation>Prüfen der Adressen und des Betreffs</translation>
    </message>
    <message>
        <source>looking up the server</source>
        <translation>Suchen des Servers</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>the TLS handshake</source>
        <translation>der TLS-Handshake</translation>
    </message>
    <message>
        <source>the server&apos;s greeting</source>
        <translation>die Begrüßung des Servers</translation>
    </message>
    <message>
        <source>AUTH (the login)</source>
        <translation>AUTH (die Anmeldung)</translation>
    </message>
    <message>
        <source>the end of the message data</source>
        <translation>das Ende der Nachrichtendaten</translation>
    </message>
    <message>
        <source>checking the server, login and password</source>
        <translation>Prüfen von Server, Anmeldename und Passwort</translation>
    </message>
    <message>
        <source>the login</source>
        <translation>die Anmeldung</translation>
    </message>
    <message>
        <source>EXAMINE INBOX (opening the inbox read-only)</source>
        <translation>EXAMINE INBOX (Öffnen des Posteingangs nur zum Lesen)</translation>
    </message>
    <message>
        <source>SEARCH (looking for games)</source>
        <translation>SEARCH (Suche nach Partien)</translation>
    </message>
    <message>
        <source>FETCH BODYSTRUCTURE (the new messages&apos; structure)</source>
        <translation>FETCH BODYSTRUCTURE (der Aufbau der neuen Nachrichten)</translation>
    </message>
    <message>
        <source>FETCH (the parts that may hold a game)</source>
        <translation>FETCH (die Teile, die eine Partie enthalten können)</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted: it is self-signed.</source>
        <translation>Dem Zertifikat des Servers wird nicht vertraut: Es ist selbst signiert.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted: its issuer is not known to this computer.</source>
        <translation>Dem Zertifikat des Servers wird nicht vertraut: Sein Aussteller ist diesem Rechner nicht bekannt.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted: it has expired.</source>
        <translation>Dem Zertifikat des Servers wird nicht vertraut: Es ist abgelaufen.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted: it is not valid yet.</source>
        <translation>Dem Zertifikat des Servers wird nicht vertraut: Es ist noch nicht gültig.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is made out to another name than &quot;%1&quot;: enter the name it carries in Mail Setup.</source>
        <translation>Das Zertifikat des Servers lautet auf einen anderen Namen als „%1“: Tragen Sie in der E-Mail-Einrichtung den Namen ein, den es trägt.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted.</source>
        <translation>Dem Zertifikat des Servers wird nicht vertraut.</translation>
    </message>
    <message>
        <source>No encrypted connection to %1 could be made: check the security in Mail Setup.</source>
        <translation>Es konnte keine verschlüsselte Verbindung zu %1 hergestellt werden: Prüfen Sie die Sicherheit in der E-Mail-Einrichtung.</translation>
    </message>
    <message>
        <source>The server in Mail Setup is no host name (host or host:port).</source>
        <translation>Der Server in der E-Mail-Einrichtung ist kein Hostname (Host oder Host:Port).</translation>
    </message>
    <message>
        <source>Your address or name in Mail Setup cannot be used: the address must be one mail address, such as name@example.org, and neither may hold a line break.</source>
        <translation>Ihre Adresse oder Ihr Name in der E-Mail-Einrichtung ist nicht verwendbar: Die Adresse muss eine einzige E-Mail-Adresse sein, etwa name@example.org, und keines von beiden darf einen Zeilenumbruch enthalten.</translation>
    </message>
    <message>
        <source>The recipient&apos;s address cannot be used: it must be one mail address, such as name@example.org.</source>
        <translation>Die Adresse des Empfängers ist nicht verwendbar: Sie muss eine einzige E-Mail-Adresse sein, etwa name@example.org.</translation>
    </message>
    <message>
        <source>The domain in Mail Setup cannot be used.</source>
        <translation>Die Domäne in der E-Mail-Einrichtung ist nicht verwendbar.</translation>
    </message>
    <message>
        <source>The game&apos;s title cannot be the mail&apos;s subject: it holds a line break.</source>
        <translation>Der Titel der Partie kann nicht der Betreff der E-Mail sein: Er enthält einen Zeilenumbruch.</translation>
    </message>
    <message>
        <source>The login name or password cannot be used: it holds a line break or another control character.</source>
        <translation>Anmeldename oder Passwort sind nicht verwendbar: Sie enthalten einen Zeilenumbruch oder ein anderes Steuerzeichen.</translation>
    </message>
    <message>
        <source>The request cannot be sent as it stands.</source>
        <translation>Die Anfrage kann so nicht gesendet werden.</translation>
    </message>
    <message>
        <source>The server refused the login name or password.</source>
        <translation>Der Server hat Anmeldename oder Passwort abgelehnt.</translation>
    </message>
    <message>
        <source>The server wants a login: enter your login name in Mail Setup.</source>
        <translation>Der Server verlangt eine Anmeldung: Tragen Sie Ihren Anmeldenamen in der E-Mail-Einrichtung ein.</translation>
    </message>
    <message>
        <source>The server at %1 turned the connection down.</source>
        <translation>Der Server %1 hat die Verbindung abgelehnt.</translation>
    </message>
    <message>
        <source>The server refused your address as the sender.</source>
        <translation>Der Server hat Ihre Adresse als Absender abgelehnt.</translation>
    </message>
    <message>
        <source>The server refused the recipient&apos;s address.</source>
        <translation>Der Server hat die Adresse des Empfängers abgelehnt.</translation>
    </message>
    <message>
        <source>The server refused the domain given in Mail Setup.</source>
        <translation>Der Server hat die Domäne aus der E-Mail-Einrichtung abgelehnt.</translation>
    </message>
    <message>
        <source>The server refused to take the message.</source>
        <translation>Der Server hat die Annahme der Nachricht verweigert.</translation>
    </message>
    <message>
        <source>The server refused to read the inbox.</source>
        <translation>Der Server hat das Lesen des Posteingangs verweigert.</translation>
    </message>
    <message>
        <source>The server at %1 refused the request.</source>
        <translation>Der Server %1 hat die Anfrage abgelehnt.</translation>
    </message>
    <message>
        <source>No server called &quot;%1&quot; can be found.</source>
        <translation>Ein Server namens „%1“ ist nicht zu finden.</translation>
    </message>
    <message>
        <source>No server answers at %1.</source>
        <translation>Unter %1 antwortet kein Server.</translation>
    </message>
    <message>
        <source>The server at %1 did not answer in time.</source>
        <translation>Der Server %1 hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>This computer has no network connection that reaches %1.</source>
        <translation>Dieser Rechner hat keine Netzwerkverbindung, die %1 erreicht.</translation>
    </message>
    <message>
        <source>The server at %1 cannot be reached.</source>
        <translation>Der Server %1 ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>This computer does not let a connection to %1 be made.</source>
        <translation>Dieser Rechner lässt keine Verbindung zu %1 zu.</translation>
    </message>
    <message>
        <source>The server at %1 ended the connection.</source>
        <translation>Der Server %1 hat die Verbindung beendet.</translation>
    </message>
    <message>
        <source>The password would cross the network unencrypted: choose STARTTLS or TLS in Mail Setup.</source>
        <translation>Das Passwort ginge unverschlüsselt über das Netz: Wählen Sie STARTTLS oder TLS in der E-Mail-Einrichtung.</translation>
    </message>
    <message>
        <source>The server does not offer STARTTLS, and nothing goes out unencrypted: check the security in Mail Setup.</source>
        <translation>Der Server bietet kein STARTTLS an, und unverschlüsselt geht nichts hinaus: Prüfen Sie die Sicherheit in der E-Mail-Einrichtung.</translation>
    </message>
    <message>
        <source>The server at %1 answered in a way no mail server does.</source>
        <translation>Der Server %1 hat geantwortet, wie es kein Mailserver tut.</translation>
    </message>
    <message>
        <source>The connection to %1 failed.</source>
        <translation>Die Verbindung zu %1 ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; from %2 could not be kept in &quot;%3&quot;: %4</source>
        <translation>Die Partie „%1“ von %2 konnte nicht in „%3“ abgelegt werden: %4</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The check failed at: %1</source>
        <translation>Der Abruf scheiterte bei: %1</translation>
    </message>
    <message>
        <source>The server replied: </source>
        <translation>Der Server antwortete: </translation>
    </message>
    <message>
        <source>Reason: </source>
        <translation>Grund: </translation>
    </message>
    <message>
        <source>Check Mail: </source>
        <translation>E-Mails abrufen: </translation>
    </message>
    <message>
        <source>%1 moves arrived</source>
        <translation>%1 Züge sind angekommen</translation>
    </message>
    <message>
        <source>New game from %1</source>
        <translation>Neue Partie von %1</translation>
    </message>
    <message>
        <source>New move from %1</source>
        <translation>Neuer Zug von %1</translation>
    </message>
    <message>
        <source>Choose where your mail comes in (an IMAP account, or a mail folder on this computer) before checking mail.</source>
        <translation>Legen Sie vor dem Abrufen fest, wo Ihre E-Mails ankommen (ein IMAP-Konto oder ein Mailordner auf diesem Rechner).</translation>
    </message>
    <message>
        <source>The inbox&apos;s record of what was read was damaged: this check looks at every message again.</source>
        <translation>Die Aufzeichnung des Posteingangs über das Gelesene war beschädigt: Dieser Abruf sieht sich alle Nachrichten erneut an.</translation>
    </message>
    <message>
        <source>The mail was not checked: no password was given for the login &quot;%1&quot;.</source>
        <translation>Die E-Mails wurden nicht abgerufen: Für die Anmeldung „%1“ wurde kein Passwort angegeben.</translation>
    </message>
    <message>
        <source>The mail was not checked: checking was cancelled.</source>
        <translation>Die E-Mails wurden nicht abgerufen: Der Abruf wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The mail folder &quot;%1&quot; could not be read: %2.</source>
        <translation>Der Mailordner „%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The password was forgotten: the next check asks for it.</source>
        <translation>Das Passwort wurde verworfen: Der nächste Abruf fragt danach.</translation>
    </message>
    <message>
        <source>What this check read could not be noted in &quot;%1&quot;: %2. The next check looks at the same messages again.</source>
        <translation>Was dieser Abruf gelesen hat, konnte nicht in „%1“ vermerkt werden: %2. Der nächste Abruf sieht sich dieselben Nachrichten erneut an.</translation>
    </message>
    <message>
        <source>No new moves.</source>
        <translation>Keine neuen Züge.</translation>
    </message>
    <message>
        <source>Reading the mail folder %1 ...</source>
        <translation>Lesen des Mailordners %1 ...</translation>
    </message>
    <message>
        <source>Checking mail at %1 ...</source>
        <translation>Abrufen der E-Mails bei %1 ...</translation>
    </message>
    <message>
        <source>To send this move, choose &quot;Copy Mail To The Clipboard&quot; in Mail Options and paste the message into your mail program.</source>
        <translation>Um diesen Zug zu senden, wählen Sie in den E-Mail-Optionen „E-Mail in die Zwischenablage kopieren“ und fügen die Nachricht in Ihr E-Mail-Programm ein.</translation>
    </message>
    <message>
        <source>Your mail program could not be asked to send the game: </source>
        <translation>Ihr E-Mail-Programm konnte nicht gebeten werden, die Partie zu senden: </translation>
    </message>
    <message>
        <source>xdg-email is not installed (it comes with the package xdg-utils).</source>
        <translation>xdg-email ist nicht installiert (es gehört zum Paket xdg-utils).</translation>
    </message>
    <message>
        <source>xdg-email did not understand the request</source>
        <translation>xdg-email hat die Anfrage nicht verstanden</translation>
    </message>
    <message>
        <source>the attached game file was not found</source>
        <translation>die angehängte Partiedatei wurde nicht gefunden</translation>
    </message>
    <message>
        <source>no mail program is set up on this desktop</source>
        <translation>auf diesem Desktop ist kein E-Mail-Programm eingerichtet</translation>
    </message>
    <message>
        <source>the mail program could not be started</source>
        <translation>das E-Mail-Programm konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>the attached game file could not be read</source>
        <translation>die angehängte Partiedatei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>xdg-email ended with an error</source>
        <translation>xdg-email endete mit einem Fehler</translation>
    </message>
    <message>
        <source> (xdg-email error %1).</source>
        <translation> (xdg-email-Fehler %1).</translation>
    </message>
    <message>
        <source>The recipient</source>
        <translation>Der Empfänger</translation>
    </message>
    <message>
        <source>The game could not be written for your mail program: %1.</source>
        <translation>Die Partie konnte nicht für Ihr E-Mail-Programm geschrieben werden: %1.</translation>
    </message>
    <message>
        <source>no folder for it could be made in the cache folder</source>
        <translation>im Cache-Ordner konnte kein Ordner dafür angelegt werden</translation>
    </message>
    <message>
        <source>The message was handed to your mail program.</source>
        <translation>Die Nachricht wurde an Ihr E-Mail-Programm übergeben.</translation>
    </message>
    <message>
        <source>it is the file of this game</source>
        <translation>es ist die Datei dieser Partie</translation>
    </message>
    <message>
        <source>it is the settings file of Zugpost</source>
        <translation>es ist die Einstellungsdatei von Zugpost</translation>
    </message>
    <message>
        <source>it holds a game</source>
        <translation>sie enthält eine Partie</translation>
    </message>
    <message>
        <source>The mail could not be written: no mail file is named. Choose one in Mail Options.</source>
        <translation>Die E-Mail konnte nicht geschrieben werden: Es ist keine Maildatei angegeben. Wählen Sie eine in den E-Mail-Optionen.</translation>
    </message>
    <message>
        <source>The mail was not written to &quot;%1&quot;: %2. Choose another mail file in Mail Options.</source>
        <translation>Die E-Mail wurde nicht nach „%1“ geschrieben: %2. Wählen Sie in den E-Mail-Optionen eine andere Maildatei.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists and does not look like a mail written by Zugpost.

Replace it with this mail?</source>
        <translation>Die Datei „%1“ gibt es schon, und sie sieht nicht nach einer von Zugpost geschriebenen E-Mail aus.

Sie durch diese E-Mail ersetzen?</translation>
    </message>
    <message>
        <source>The mail was not written to &quot;%1&quot;: it is not a plain file.</source>
        <translation>Die E-Mail wurde nicht nach „%1“ geschrieben: Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The mail could not be written to &quot;%1&quot;: %2</source>
        <translation>Die E-Mail konnte nicht nach „%1“ geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The mail was written to %1.</source>
        <translation>Die E-Mail wurde nach %1 geschrieben.</translation>
    </message>
    <message>
        <source>The mail is on the clipboard: paste it into your mail program.</source>
        <translation>Die E-Mail liegt in der Zwischenablage: Fügen Sie sie in Ihr E-Mail-Programm ein.</translation>
    </message>
    <message>
        <source>The mail could not be copied to the clipboard.</source>
        <translation>Die E-Mail konnte nicht in die Zwischenablage kopiert werden.</translation>
    </message>
    <message>
        <source>No application to start is named. Choose one in Mail Options.</source>
        <translation>Es ist kein zu startendes Programm angegeben. Wählen Sie eines in den E-Mail-Optionen.</translation>
    </message>
    <message>
        <source>The application &quot;%1&quot; could not be started.</source>
        <translation>Das Programm „%1“ konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Set your mail options before sending mail.</source>
        <translation>Legen Sie vor dem Senden Ihre E-Mail-Optionen fest.</translation>
    </message>
    <message>
        <source>This game came with mail options of its own. Please check where the mail goes and which program starts before sending.</source>
        <translation>Diese Partie kam mit eigenen E-Mail-Optionen. Bitte prüfen Sie vor dem Senden, wohin die E-Mail geht und welches Programm startet.</translation>
    </message>
    <message>
        <source>Enter your mail account and its SMTP server before sending Internet mail.</source>
        <translation>Geben Sie vor dem Senden von Internet-Mail Ihr E-Mail-Konto und dessen SMTP-Server ein.</translation>
    </message>
    <message>
        <source>The server took the message, then answered QUIT with: </source>
        <translation>Der Server hat die Nachricht angenommen und dann auf QUIT geantwortet mit: </translation>
    </message>
    <message>
        <source>The server took the message, then gave no answer to QUIT: </source>
        <translation>Der Server hat die Nachricht angenommen und dann auf QUIT nicht geantwortet: </translation>
    </message>
    <message>
        <source>The send failed at: %1</source>
        <translation>Das Senden scheiterte bei: %1</translation>
    </message>
    <message>
        <source>Mail Setup...</source>
        <translation>E-Mail-Einrichtung...</translation>
    </message>
    <message>
        <source>The mail was not sent: no password was given for the login &quot;%1&quot;.</source>
        <translation>Die E-Mail wurde nicht gesendet: Für die Anmeldung „%1“ wurde kein Passwort angegeben.</translation>
    </message>
    <message>
        <source>Sending to %1 ...</source>
        <translation>Senden an %1 ...</translation>
    </message>
    <message>
        <source>The mail was not sent: sending was cancelled.</source>
        <translation>Die E-Mail wurde nicht gesendet: Das Senden wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Mail Sent Successfully</source>
        <translation>E-Mail erfolgreich gesendet</translation>
    </message>
    <message>
        <source>(The whole game, with its move list, is in the attached file.)</source>
        <translation>(Die ganze Partie mit ihrer Zugliste steht in der angehängten Datei.)</translation>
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
    <message>
        <source>Opens a new message in your desktop&apos;s mail program, with the game attached; you send it from there.</source>
        <translation>Öffnet eine neue Nachricht im E-Mail-Programm Ihrer Arbeitsumgebung, mit der Partie im Anhang; Sie senden sie von dort.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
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
    <message>
        <source>The IMAP server&apos;s host name; add :port when it listens on another port than the usual one (143 plain and STARTTLS, 993 TLS).</source>
        <translation>Der Hostname des IMAP-Servers; hängen Sie :Port an, wenn er nicht auf dem üblichen Port lauscht (143 unverschlüsselt und STARTTLS, 993 TLS).</translation>
    </message>
    <message>
        <source>The login name at the IMAP server. Zugpost asks for the password at the first check and keeps it as it keeps the SMTP password.</source>
        <translation>Der Anmeldename beim IMAP-Server. Zugpost fragt beim ersten Abruf nach dem Passwort und bewahrt es auf wie das SMTP-Passwort.</translation>
    </message>
    <message>
        <source>A Maildir (the folder that holds cur and new) or an mbox file that your mail is fetched into.</source>
        <translation>Ein Maildir (der Ordner mit cur und new) oder eine mbox-Datei, in die Ihre E-Mails abgeholt werden.</translation>
    </message>
    <message>
        <source>How often Zugpost looks for new moves by itself while it runs, and once when it starts; 0: only when you choose File &gt; Check Mail.</source>
        <translation>Wie oft Zugpost von selbst nach neuen Zügen sieht, solange es läuft, und einmal beim Start; 0: nur wenn Sie Datei &gt; E-Mails abrufen wählen.</translation>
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
    <message>
        <source>&quot;%1&quot; is no move. Type it as Nf3, exd6, O-O, e8=Q or e2e4.</source>
        <translation>„%1“ ist kein Zug. Geben Sie ihn ein wie Nf3, exd6, O-O, e8=Q oder e2e4.</translation>
    </message>
    <message>
        <source>a null move (--) stands in the main line</source>
        <translation>in der Hauptvariante steht ein Nullzug (--)</translation>
    </message>
    <message>
        <source>Last move: %1, promoted to a queen</source>
        <translation>Letzter Zug: %1, Umwandlung in eine Dame</translation>
    </message>
    <message>
        <source>Last move: %1, promoted to a rook</source>
        <translation>Letzter Zug: %1, Umwandlung in einen Turm</translation>
    </message>
    <message>
        <source>Last move: %1, promoted to a bishop</source>
        <translation>Letzter Zug: %1, Umwandlung in einen Läufer</translation>
    </message>
    <message>
        <source>Last move: %1, promoted to a knight</source>
        <translation>Letzter Zug: %1, Umwandlung in einen Springer</translation>
    </message>
    <message>
        <source>1 move</source>
        <translation>1 Zug</translation>
    </message>
    <message>
        <source>%1 moves</source>
        <translation>%1 Züge</translation>
    </message>
    <message>
        <source>once</source>
        <translation>einmal</translation>
    </message>
    <message>
        <source>twice</source>
        <translation>zweimal</translation>
    </message>
    <message>
        <source>%1 times</source>
        <translation>%1-mal</translation>
    </message>
    <message>
        <source>This position has stood three times.</source>
        <translation>Diese Stellung stand dreimal auf dem Brett.</translation>
    </message>
    <message>
        <source>Fifty moves of each side were made without a capture or a pawn move.</source>
        <translation>Jede Seite hat fünfzig Züge ohne Schlagen und ohne Bauernzug gemacht.</translation>
    </message>
    <message>
        <source>No draw can be claimed: this position has stood %1 (a claim needs three times), and the last capture or pawn move was %2 ago (a claim needs fifty).</source>
        <translation>Es lässt sich kein Remis reklamieren: Diese Stellung stand %1 auf dem Brett (eine Reklamation braucht dreimal), und das letzte Schlagen oder der letzte Bauernzug ist %2 her (eine Reklamation braucht fünfzig).</translation>
    </message>
    <message>
        <source>This game is over (%1). Make a move anyway?</source>
        <translation>Diese Partie ist beendet (%1). Trotzdem ziehen?</translation>
    </message>
    <message>
        <source>Resign this game? It ends %1, and your resignation is sent to your opponent at once.</source>
        <translation>Diese Partie aufgeben? Sie endet %1, und Ihre Aufgabe wird sofort an Ihren Gegner gesendet.</translation>
    </message>
    <message>
        <source>Offer your opponent a draw? The offer goes with your next mail, with your next move or without one.</source>
        <translation>Ihrem Gegner Remis anbieten? Das Angebot geht mit Ihrer nächsten E-Mail hinaus, mit oder ohne Zug.</translation>
    </message>
    <message>
        <source>Accept the draw? The game ends 1/2-1/2, and your answer is sent to your opponent at once.</source>
        <translation>Das Remis annehmen? Die Partie endet 1/2-1/2, und Ihre Antwort wird sofort an Ihren Gegner gesendet.</translation>
    </message>
    <message>
        <source>Decline the draw offer? Your answer goes with your next mail.</source>
        <translation>Das Remisangebot ablehnen? Ihre Antwort geht mit Ihrer nächsten E-Mail hinaus.</translation>
    </message>
    <message>
        <source>by threefold repetition</source>
        <translation>wegen dreifacher Stellungswiederholung</translation>
    </message>
    <message>
        <source>by the fifty-move rule</source>
        <translation>nach der Fünfzig-Züge-Regel</translation>
    </message>
    <message>
        <source>Claim a draw %1? The game ends 1/2-1/2; your claim goes with your next mail.</source>
        <translation>Remis %1 reklamieren? Die Partie endet 1/2-1/2; Ihre Reklamation geht mit Ihrer nächsten E-Mail hinaus.</translation>
    </message>
    <message>
        <source>Your opponent&apos;s time is over. Claim the win on time? The game ends %1; your claim goes with your next mail.</source>
        <translation>Die Bedenkzeit Ihres Gegners ist abgelaufen. Den Sieg auf Zeit reklamieren? Die Partie endet %1; Ihre Reklamation geht mit Ihrer nächsten E-Mail hinaus.</translation>
    </message>
    <message>
        <source>The game has begun: change the time control to %1 only as agreed with your opponent, whose copy will show the change. Change it?</source>
        <translation>Die Partie hat begonnen: Ändern Sie die Bedenkzeit auf %1 nur in Absprache mit Ihrem Gegner, dessen Zugpost die Änderung anzeigen wird. Ändern?</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>Die Partie ist beendet.</translation>
    </message>
    <message>
        <source>Give up the game; your opponent wins.</source>
        <translation>Die Partie aufgeben; Ihr Gegner gewinnt.</translation>
    </message>
    <message>
        <source>Change the time control, as agreed with your opponent.</source>
        <translation>Die Bedenkzeit ändern, wie mit Ihrem Gegner vereinbart.</translation>
    </message>
    <message>
        <source>Agree on days for the moves.</source>
        <translation>Tage für die Züge vereinbaren.</translation>
    </message>
    <message>
        <source>Your opponent offers a draw.</source>
        <translation>Ihr Gegner bietet Remis an.</translation>
    </message>
    <message>
        <source>Your opponent offers no draw.</source>
        <translation>Ihr Gegner bietet kein Remis an.</translation>
    </message>
    <message>
        <source>Your opponent offers a draw: accept or decline it.</source>
        <translation>Ihr Gegner bietet Remis an: Nehmen Sie es an oder lehnen Sie es ab.</translation>
    </message>
    <message>
        <source>Your draw offer stands.</source>
        <translation>Ihr Remisangebot steht.</translation>
    </message>
    <message>
        <source>Offer a draw with your next mail.</source>
        <translation>Mit Ihrer nächsten E-Mail Remis anbieten.</translation>
    </message>
    <message>
        <source>The game has no time control.</source>
        <translation>Die Partie hat keine Bedenkzeit.</translation>
    </message>
    <message>
        <source>Your opponent&apos;s time is over.</source>
        <translation>Die Bedenkzeit Ihres Gegners ist abgelaufen.</translation>
    </message>
    <message>
        <source>Your opponent&apos;s time is not over.</source>
        <translation>Die Bedenkzeit Ihres Gegners ist nicht abgelaufen.</translation>
    </message>
    <message>
        <source>I resign.</source>
        <translation>Ich gebe auf.</translation>
    </message>
    <message>
        <source>I accept your draw offer.</source>
        <translation>Ich nehme Ihr Remisangebot an.</translation>
    </message>
    <message>
        <source>I claim a draw by threefold repetition.</source>
        <translation>Ich reklamiere Remis wegen dreifacher Stellungswiederholung.</translation>
    </message>
    <message>
        <source>I claim a draw by the fifty-move rule.</source>
        <translation>Ich reklamiere Remis nach der Fünfzig-Züge-Regel.</translation>
    </message>
    <message>
        <source>I claim the win on time: your time is over.</source>
        <translation>Ich reklamiere den Sieg auf Zeit: Ihre Bedenkzeit ist abgelaufen.</translation>
    </message>
    <message>
        <source>I offer a draw.</source>
        <translation>Ich biete Remis an.</translation>
    </message>
    <message>
        <source>I decline your draw offer.</source>
        <translation>Ich lehne Ihr Remisangebot ab.</translation>
    </message>
    <message>
        <source>Time control: %1.</source>
        <translation>Bedenkzeit: %1.</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>checkmate</source>
        <translation>Matt</translation>
    </message>
    <message>
        <source>stalemate</source>
        <translation>Patt</translation>
    </message>
    <message>
        <source>neither side can mate</source>
        <translation>keine Seite kann mattsetzen</translation>
    </message>
    <message>
        <source>White resigned</source>
        <translation>Weiß hat aufgegeben</translation>
    </message>
    <message>
        <source>Black resigned</source>
        <translation>Schwarz hat aufgegeben</translation>
    </message>
    <message>
        <source>draw agreed</source>
        <translation>Remis vereinbart</translation>
    </message>
    <message>
        <source>threefold repetition, claimed by %1</source>
        <translation>dreifache Stellungswiederholung, reklamiert von %1</translation>
    </message>
    <message>
        <source>fifty-move rule, claimed by %1</source>
        <translation>Fünfzig-Züge-Regel, reklamiert von %1</translation>
    </message>
    <message>
        <source>%1 lost on time</source>
        <translation>%1 hat auf Zeit verloren</translation>
    </message>
    <message>
        <source>%1 offers a draw.</source>
        <translation>%1 bietet Remis an.</translation>
    </message>
    <message>
        <source>You offered a draw.</source>
        <translation>Sie haben Remis angeboten.</translation>
    </message>
    <message>
        <source>%1 declined your draw offer.</source>
        <translation>%1 hat Ihr Remisangebot abgelehnt.</translation>
    </message>
    <message>
        <source>%1 changed the time control to %2.</source>
        <translation>%1 hat die Bedenkzeit auf %2 geändert.</translation>
    </message>
    <message>
        <source>%1, %2 (move %3)</source>
        <translation>%1, %2 (Zug %3)</translation>
    </message>
    <message>
        <source>over (deadline %1)</source>
        <translation>abgelaufen (Frist %1)</translation>
    </message>
    <message>
        <source>%1 left for %2 (until %3)</source>
        <translation>noch %1 für %2 (bis %3)</translation>
    </message>
    <message>
        <source>Game over: %1</source>
        <translation>Partie beendet: %1</translation>
    </message>
    <message>
        <source>Your opponent</source>
        <translation>Ihr Gegner</translation>
    </message>
    <message>
        <source> (deadline %1)</source>
        <translation> (Frist %1)</translation>
    </message>
    <message>
        <source>Your opponent&apos;s time is over%1: you may claim the win (Game &gt; Claim Win on Time).</source>
        <translation>Die Bedenkzeit Ihres Gegners ist abgelaufen%1: Sie können den Sieg reklamieren (Partie &gt; Sieg auf Zeit reklamieren).</translation>
    </message>
    <message>
        <source>Your opponent&apos;s time: %1.</source>
        <translation>Zeit Ihres Gegners: %1.</translation>
    </message>
    <message>
        <source>Your time is over%1.</source>
        <translation>Ihre Bedenkzeit ist abgelaufen%1.</translation>
    </message>
    <message>
        <source>Your time: %1.</source>
        <translation>Ihre Zeit: %1.</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>no time control</source>
        <translation>keine Bedenkzeit</translation>
    </message>
    <message>
        <source>%1 per move</source>
        <translation>%1 pro Zug</translation>
    </message>
    <message>
        <source>1 move in %1</source>
        <translation>1 Zug in %1</translation>
    </message>
    <message>
        <source>%1 moves in %2</source>
        <translation>%1 Züge in %2</translation>
    </message>
    <message>
        <source>, %1 of leave each</source>
        <translation>, je %1 Urlaub</translation>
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
    <message>
        <source>1 game needs a move within %1 days: %2</source>
        <translation>1 Partie braucht binnen %1 Tagen einen Zug: %2</translation>
    </message>
    <message>
        <source>%1 games need a move within %2 days: %3</source>
        <translation>%1 Partien brauchen binnen %2 Tagen einen Zug: %3</translation>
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
    <message>
        <source>The User Address</source>
        <translation>Ihre Adresse</translation>
    </message>
    <message>
        <source> Enter your own address, such as name@example.org.</source>
        <translation> Geben Sie Ihre eigene Adresse ein, etwa name@example.org.</translation>
    </message>
    <message>
        <source>Enter the recipient&apos;s mail address for Internet Mail.</source>
        <translation>Geben Sie für Internet-Mail die E-Mail-Adresse des Empfängers ein.</translation>
    </message>
    <message>
        <source>The recipient</source>
        <translation>Der Empfänger</translation>
    </message>
    <message>
        <source> Enter one address, such as name@example.org.</source>
        <translation> Geben Sie eine einzige Adresse ein, etwa name@example.org.</translation>
    </message>
</context>
<context>
    <name>TimeControl</name>
    <message>
        <source>Time Control</source>
        <translation>Bedenkzeit</translation>
    </message>
    <message>
        <source>Time for the moves</source>
        <translation>Zeit für die Züge</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keine</translation>
    </message>
    <message>
        <source>day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>&amp;Days per move:</source>
        <translation>&amp;Tage pro Zug:</translation>
    </message>
    <message>
        <source>move</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>&amp;Moves in days:</source>
        <translation>&amp;Züge in Tagen:</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>Days per move</source>
        <translation>Tage pro Zug</translation>
    </message>
    <message>
        <source>Moves in days</source>
        <translation>Züge in Tagen</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Days for the moves</source>
        <translation>Tage für die Züge</translation>
    </message>
    <message>
        <source>&amp;Leave for each player:</source>
        <translation>&amp;Urlaub je Spieler:</translation>
    </message>
    <message>
        <source>Days are counted whole, from the day your opponent&apos;s move arrives to the day you send yours. Leave is taken when a player runs over.</source>
        <translation>Gezählt werden ganze Tage, vom Tag, an dem der Zug Ihres Gegners ankommt, bis zu dem Tag, an dem Sie Ihren senden. Urlaub wird genommen, wenn ein Spieler seine Zeit überschreitet.</translation>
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
        <translation>Copyright © 2026 die Zugpost-Entwickler</translation>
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
    <message>
        <source>&amp;Resign...</source>
        <translation>&amp;Aufgeben...</translation>
    </message>
    <message>
        <source>Offer &amp;Draw</source>
        <translation>Remis an&amp;bieten</translation>
    </message>
    <message>
        <source>&amp;Accept Draw</source>
        <translation>Remis a&amp;nnehmen</translation>
    </message>
    <message>
        <source>D&amp;ecline Draw</source>
        <translation>Remis ab&amp;lehnen</translation>
    </message>
    <message>
        <source>&amp;Claim Draw</source>
        <translation>Remis &amp;reklamieren</translation>
    </message>
    <message>
        <source>Claim &amp;Win on Time</source>
        <translation>&amp;Sieg auf Zeit reklamieren</translation>
    </message>
    <message>
        <source>&amp;Time Control...</source>
        <translation>Bedenk&amp;zeit...</translation>
    </message>
    <message>
        <source>Move &amp;Dates</source>
        <translation>Zug&amp;daten</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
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
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Überschreiben</translation>
    </message>
</context>
</TS>
