<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BoxMenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles a&amp;uswählen</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>Modes</source>
        <translation>Modi</translation>
    </message>
    <message>
        <source>Modes (equals to enable)</source>
        <translation>Modi (mit = freigeben)</translation>
    </message>
    <message>
        <source>Financial Calc (Annuities)</source>
        <translation>Finanzrechner (Annuitäten)</translation>
    </message>
    <message>
        <source>Loan Annuities</source>
        <translation>Annuitätendarlehen</translation>
    </message>
    <message>
        <source>Investment Annuities</source>
        <translation>Sparpläne</translation>
    </message>
    <message>
        <source>Standard Annuity Calc</source>
        <translation>Allgemeine Annuitätenrechnung</translation>
    </message>
    <message>
        <source>Length of &amp;Time:</source>
        <translation>&amp;Laufzeit:</translation>
    </message>
    <message>
        <source>&amp;Term:</source>
        <translation>&amp;Laufzeit:</translation>
    </message>
    <message>
        <source>Annual Interest &amp;Rate:</source>
        <translation>Jahres&amp;zins:</translation>
    </message>
    <message>
        <source>Monthly P&amp;ayment:</source>
        <translation>Monats&amp;rate:</translation>
    </message>
    <message>
        <source>Monthly &amp;Investment:</source>
        <translation>Monatliche &amp;Sparrate:</translation>
    </message>
    <message>
        <source>&amp;Loan Amount:</source>
        <translation>&amp;Darlehensbetrag:</translation>
    </message>
    <message>
        <source>&amp;Dollars Invested Today:</source>
        <translation>&amp;Heute angelegt:</translation>
    </message>
    <message>
        <source>&amp;Present Value:</source>
        <translation>&amp;Barwert:</translation>
    </message>
    <message>
        <source>&amp;Balloon Payment:</source>
        <translation>&amp;Schlussrate:</translation>
    </message>
    <message>
        <source>&amp;Future Value:</source>
        <translation>&amp;Endwert:</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <source>Monthly Payment equals:</source>
        <translation>Monatsrate beträgt:</translation>
    </message>
    <message>
        <source>Monthly Investment equals:</source>
        <translation>Sparrate beträgt:</translation>
    </message>
    <message>
        <source>Interest Rate equals:</source>
        <translation>Zinssatz beträgt:</translation>
    </message>
    <message>
        <source>Length of Time equals:</source>
        <translation>Laufzeit beträgt:</translation>
    </message>
    <message>
        <source>Term equals:</source>
        <translation>Laufzeit beträgt:</translation>
    </message>
    <message>
        <source>Loan Amount equals:</source>
        <translation>Darlehen beträgt:</translation>
    </message>
    <message>
        <source>Dollars Invested Today =</source>
        <translation>Heute angelegt =</translation>
    </message>
    <message>
        <source>Present Value equals:</source>
        <translation>Barwert beträgt:</translation>
    </message>
    <message>
        <source>Balloon Payment equals:</source>
        <translation>Schlussrate beträgt:</translation>
    </message>
    <message>
        <source>Future Value equals:</source>
        <translation>Endwert beträgt:</translation>
    </message>
    <message>
        <source>Add Mode, Tallyrow</source>
        <translation>Addiermodus, Tallyrow</translation>
    </message>
    <message>
        <source>Calc Mode, Tallyrow</source>
        <translation>Rechenmodus, Tallyrow</translation>
    </message>
</context>
<context>
    <name>CorrectionDialog</name>
    <message>
        <source>+  Plus</source>
        <translation>+  Plus</translation>
    </message>
    <message>
        <source>-  Minus</source>
        <translation>-  Minus</translation>
    </message>
    <message>
        <source>X  Times</source>
        <translation>X  Mal</translation>
    </message>
    <message>
        <source>/  Divide</source>
        <translation>/  Geteilt durch</translation>
    </message>
    <message>
        <source>=  Equals</source>
        <translation>=  Gleich</translation>
    </message>
    <message>
        <source>*  C Total</source>
        <translation>*  C Total (Summe)</translation>
    </message>
    <message>
        <source>%  Percent</source>
        <translation>%  Prozent</translation>
    </message>
    <message>
        <source>S  Square Root</source>
        <translation>S  Quadratwurzel</translation>
    </message>
    <message>
        <source>M+  Memory Plus</source>
        <translation>M+  Speicher plus</translation>
    </message>
    <message>
        <source>Correct Line</source>
        <translation>Zeile korrigieren</translation>
    </message>
    <message>
        <source>&amp;Amount:</source>
        <translation>&amp;Betrag:</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;Taste:</translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation>Ä&amp;ndern</translation>
    </message>
    <message>
        <source>&amp;Delete Line</source>
        <translation>Zeile &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Insert Before</source>
        <translation>Davor &amp;einfügen</translation>
    </message>
    <message>
        <source>Type the right amount or choose another key, then Change. Insert Before posts the amount and key given before this line.</source>
        <translation>Geben Sie den richtigen Betrag ein oder wählen Sie eine andere Taste, dann Ändern. Davor einfügen bucht den angegebenen Betrag mit der Taste vor dieser Zeile.</translation>
    </message>
</context>
<context>
    <name>CorrectionProgress</name>
    <message>
        <source>Correcting the tape...</source>
        <translation>Der Streifen wird korrigiert...</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Tallyrow Help</source>
        <translation>Tallyrow-Hilfe</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file %1 cannot be read. It is installed with Tallyrow; installing the program again restores it.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Die Hilfe ist nicht verfügbar&lt;/h2&gt;&lt;p&gt;Die Hilfedatei %1 kann nicht gelesen werden. Sie wird mit Tallyrow installiert; eine erneute Installation des Programms stellt sie wieder her.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot Find The External Program For System Information (MSINFO32.EXE)</source>
        <translation>Das externe Programm für Systeminformationen wurde nicht gefunden (MSINFO32.EXE)</translation>
    </message>
    <message>
        <source>Note: If pasting to a text file this option will work better if the Win | Pad Tape choice is selected from the main menu.  This choice must be selected before keying in the numbers.</source>
        <translation>Hinweis: Zum Einfügen in eine Textdatei eignet sich dieser Befehl besser, wenn im Hauptmenü Fenster | Streifen auffüllen gewählt ist.  Das muss vor dem Eintippen der Zahlen gewählt werden.</translation>
    </message>
    <message>
        <source>Note: This option will work better if the Win | Pad Tape choice is selected from the main menu.  This choice must be selected before keying in the numbers.</source>
        <translation>Hinweis: Dieser Befehl funktioniert besser, wenn im Hauptmenü Fenster | Streifen auffüllen gewählt ist.  Das muss vor dem Eintippen der Zahlen gewählt werden.</translation>
    </message>
    <message>
        <source>This option copies the Tape Display to the clipboard and executes Notepad.  If you would like to use another program other than Notepad choose Edit from the main menu and then Copy Entire Tape.  Do you wish to continue?</source>
        <translation>Dieser Befehl kopiert den Streifen in die Zwischenablage und öffnet ihn im Texteditor.  Für ein anderes Programm wählen Sie im Hauptmenü Bearbeiten und dann Ganzen Streifen kopieren.  Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Save Tape Display</source>
        <translation>Streifen speichern</translation>
    </message>
    <message>
        <source>Print Tape Display</source>
        <translation>Streifen drucken</translation>
    </message>
    <message>
        <source>Changing the padding works best when the tape is cleared first.</source>
        <translation>Das Auffüllen lässt sich am besten umstellen, wenn der Streifen vorher gelöscht wird.</translation>
    </message>
    <message>
        <source>On the next screen choose the color you would like as the background color for the text boxes. Choose Cancel on the next screen to quit.</source>
        <translation>Wählen Sie im nächsten Fenster die Hintergrundfarbe für die Textfelder. Mit Abbrechen im nächsten Fenster brechen Sie ab.</translation>
    </message>
    <message>
        <source>You may want to turn off the &quot;Always on Top&quot; since this next screen is run independently.</source>
        <translation>Schalten Sie „Immer im Vordergrund“ am besten aus, denn das nächste Fenster läuft unabhängig.</translation>
    </message>
    <message>
        <source>There must be an entry before running a square root function.</source>
        <translation>Vor dem Wurzelziehen muss eine Eingabe vorhanden sein.</translation>
    </message>
    <message>
        <source>Pasted entry is not a valid number.</source>
        <translation>Die eingefügte Eingabe ist keine gültige Zahl.</translation>
    </message>
    <message>
        <source> divide by zero.</source>
        <translation> Division durch null.</translation>
    </message>
    <message>
        <source> result too large</source>
        <translation> Ergebnis zu groß</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Ungültiger Prozeduraufruf oder ungültiges Argument</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division durch null</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Typen unverträglich</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Anwendungs- oder objektdefinierter Fehler</translation>
    </message>
    <message>
        <source>One of the boxes must be left blank while the others must contain numbers.</source>
        <translation>Eines der Felder muss leer bleiben, die anderen müssen Zahlen enthalten.</translation>
    </message>
    <message>
        <source>Either the Payment or Present Value must contain a number for this calculation and zero is allowed for one or the other but not both. </source>
        <translation>Für diese Rechnung muss die Rate oder der Barwert eine Zahl enthalten; null ist für eines von beiden erlaubt, aber nicht für beide. </translation>
    </message>
    <message>
        <source>The answer is not obtainable using the current variables, try adjusting one or more of the numbers significantly.</source>
        <translation>Mit diesen Werten ist kein Ergebnis zu erhalten; ändern Sie eine oder mehrere Zahlen deutlich.</translation>
    </message>
    <message>
        <source>For this action to work correctly you must first reload Tallyrow then execute this again.  Do you wish to reload Tallyrow?</source>
        <translation>Dafür muss Tallyrow zuerst neu geladen und der Befehl dann wiederholt werden.  Möchten Sie Tallyrow neu laden?</translation>
    </message>
    <message>
        <source>Loan Annuity Information</source>
        <translation>Hinweis zu Annuitätendarlehen</translation>
    </message>
    <message>
        <source>Investment Annuity Information</source>
        <translation>Hinweis zu Sparplänen</translation>
    </message>
    <message>
        <source>Standard Annuity Information</source>
        <translation>Hinweis zur allgemeinen Annuitätenrechnung</translation>
    </message>
    <message>
        <source>Note: The Monthly Payment amount and the Balloon Payment amount (if any) are set to be negatively signed in the background.</source>
        <translation>Hinweis: Die Monatsrate und die Schlussrate (falls vorhanden) werden im Hintergrund mit negativem Vorzeichen gerechnet.</translation>
    </message>
    <message>
        <source>Note: The Monthly Investment amount and the Dollars Invested Today are set to be negatively signed in the background.</source>
        <translation>Hinweis: Die monatliche Sparrate und der heute angelegte Betrag werden im Hintergrund mit negativem Vorzeichen gerechnet.</translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>Hinweis: </translation>
    </message>
    <message>
        <source>Each cash OUTFLOW amount needs to be entered as a negative number.  Examples include: payments, monthly deposits, monthly investments, or initial cash outlays. </source>
        <translation>Jede AUSZAHLUNG ist als negative Zahl einzugeben.  Beispiele: Raten, monatliche Einzahlungen, monatliche Sparraten oder die Anfangsinvestition. </translation>
    </message>
    <message>
        <source>Each cash INFLOW amount needs to entered as a positive number. Examples include:  loan amounts, dividend checks, and future available account balances.</source>
        <translation>Jede EINZAHLUNG ist als positive Zahl einzugeben. Beispiele:  Darlehensbeträge, Dividenden und künftig verfügbare Kontostände.</translation>
    </message>
    <message>
        <source>Do you wish to see this message again?</source>
        <translation>Möchten Sie diesen Hinweis wieder sehen?</translation>
    </message>
    <message>
        <source>Error:%1 %2</source>
        <translation>Fehler:%1 %2</translation>
    </message>
    <message>
        <source>The entry caused an error: %1</source>
        <translation>Die Eingabe hat einen Fehler verursacht: %1</translation>
    </message>
    <message>
        <source>Since you are in &quot;Add Mode&quot; you must first hit the plus or minus key for the current entry which is %1.  If you do not want the current entry then enter zero and click plus and then click equals.</source>
        <translation>Im Addiermodus muss die aktuelle Eingabe %1 zuerst mit der Plus- oder Minustaste gebucht werden.  Soll sie nicht gelten, geben Sie null ein, drücken Plus und dann Gleich.</translation>
    </message>
    <message>
        <source>Error finding or displaying %1</source>
        <translation>Fehler beim Finden oder Anzeigen von %1</translation>
    </message>
    <message>
        <source>Cannot Find The External Program For System Information (%1)</source>
        <translation>Das externe Programm für Systeminformationen wurde nicht gefunden (%1)</translation>
    </message>
    <message>
        <source>The tape could not be written to a file for the text editor (%1).  The tape is on the clipboard: paste it into the editor of your choice.</source>
        <translation>Der Streifen konnte nicht in eine Datei für den Texteditor geschrieben werden (%1).  Er ist in der Zwischenablage: Fügen Sie ihn in einen Editor Ihrer Wahl ein.</translation>
    </message>
    <message>
        <source>not a folder of this user&apos;s own</source>
        <translation>kein eigener Ordner dieses Benutzers</translation>
    </message>
    <message>
        <source>neither XDG_RUNTIME_DIR nor HOME names a folder</source>
        <translation>weder XDG_RUNTIME_DIR noch HOME nennt einen Ordner</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>The tape could not be printed: %1.  The tape is unchanged; copy it with Edit, Copy Entire Tape if you need it now.</source>
        <translation>Der Streifen konnte nicht gedruckt werden: %1.  Der Streifen ist unverändert; kopieren Sie ihn mit Bearbeiten, Ganzen Streifen kopieren, wenn Sie ihn jetzt brauchen.</translation>
    </message>
    <message>
        <source>The tape could not be saved to %1 (%2).  The tape is unchanged: choose another file or folder in Export Tape.</source>
        <translation>Der Streifen konnte nicht in %1 gespeichert werden (%2).  Der Streifen ist unverändert: Wählen Sie unter Streifen exportieren eine andere Datei oder einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Tallyrow did not shut down normally last time. Do you want the tape of that session back?</source>
        <translation>Tallyrow wurde beim letzten Mal nicht normal beendet. Möchten Sie den Streifen dieser Sitzung zurückhaben?</translation>
    </message>
    <message>
        <source>The journal is empty.</source>
        <translation>Das Journal ist leer.</translation>
    </message>
    <message>
        <source>The file is not a Tallyrow journal of a version this program reads.</source>
        <translation>Die Datei ist kein Tallyrow-Journal in einer Version, die dieses Programm lesen kann.</translation>
    </message>
    <message>
        <source>The session journal cannot be written in %1: this session&apos;s tape cannot be restored after a crash.</source>
        <translation>Das Sitzungsjournal kann in %1 nicht geschrieben werden: Der Streifen dieser Sitzung kann nach einem Absturz nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>The journal of the last session is damaged. %1 The tape is restored up to that point.</source>
        <translation>Das Journal der letzten Sitzung ist beschädigt. %1 Der Streifen ist bis zu dieser Stelle wiederhergestellt.</translation>
    </message>
    <message>
        <source>Line %1 of the journal is damaged.</source>
        <translation>Zeile %1 des Journals ist beschädigt.</translation>
    </message>
    <message>
        <source>The journal ends in the middle of line %1, which was not finished.</source>
        <translation>Das Journal endet mitten in Zeile %1, die nicht fertig geschrieben wurde.</translation>
    </message>
    <message>
        <source>Only a line that an amount and its key posted can be corrected. Choose a line with an amount on it.</source>
        <translation>Nur eine Zeile, die ein Betrag mit seiner Taste gebucht hat, kann korrigiert werden. Wählen Sie eine Zeile mit einem Betrag.</translation>
    </message>
    <message>
        <source>The tape was changed by typing into it, so its lines no longer match the keys that posted them. Clear the tape to correct lines again.</source>
        <translation>In den Streifen wurde getippt, daher passen seine Zeilen nicht mehr zu den Tasten, die sie gebucht haben. Löschen Sie den Streifen, um wieder Zeilen zu korrigieren.</translation>
    </message>
    <message>
        <source>The tape was cut or pasted into after this line, so the lines after it cannot be worked out again. Lines posted after the cut or paste can be corrected.</source>
        <translation>Nach dieser Zeile wurde im Streifen ausgeschnitten oder eingefügt, daher lassen sich die Zeilen danach nicht neu berechnen. Zeilen, die nach dem Ausschneiden oder Einfügen gebucht wurden, können korrigiert werden.</translation>
    </message>
    <message>
        <source>The tape was cut or pasted into after the correction, so it cannot be taken back.</source>
        <translation>Nach der Korrektur wurde im Streifen ausgeschnitten oder eingefügt, daher kann sie nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>The amount is not a valid number.</source>
        <translation>Der Betrag ist keine gültige Zahl.</translation>
    </message>
    <message>
        <source>The corrected tape cannot be written to the session journal in %1: after a crash the tape comes back as it was before.</source>
        <translation>Der korrigierte Streifen kann nicht in das Sitzungsprotokoll in %1 geschrieben werden: nach einem Absturz kommt der Streifen so zurück, wie er vorher war.</translation>
    </message>
</context>
<context>
    <name>TapeDialogs</name>
    <message>
        <source>Plain text, as Copy Entire Tape gives it (*.txt)</source>
        <translation>Reiner Text, wie Ganzen Streifen kopieren ihn liefert (*.txt)</translation>
    </message>
    <message>
        <source>CSV, one row a tape line (*.csv)</source>
        <translation>CSV, eine Zeile je Streifenzeile (*.csv)</translation>
    </message>
    <message>
        <source>the print support of this installation is missing (%1)</source>
        <translation>die Druckunterstützung dieser Installation fehlt (%1)</translation>
    </message>
    <message>
        <source>Export Tape</source>
        <translation>Streifen exportieren</translation>
    </message>
    <message>
        <source>the printer could not be started</source>
        <translation>der Drucker konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the printing did not finish</source>
        <translation>der Druck wurde nicht beendet</translation>
    </message>
    <message>
        <source>Print Tape</source>
        <translation>Streifen drucken</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Copyright © 2026 the Tallyrow maintainers.</source>
        <translation>Copyright © 2026 die Tallyrow-Entwickler.</translation>
    </message>
    <message>
        <source>GPL 3 or later. Help in /usr/share/tallyrow
README in /usr/share/doc/tallyrow</source>
        <translation>GPL 3+. Hilfe in /usr/share/tallyrow
README in /usr/share/doc/tallyrow</translation>
    </message>
    <message>
        <source>Software Version:  %1.%2</source>
        <translation>Softwareversion:  %1.%2</translation>
    </message>
    <message>
        <source>   Revision %1</source>
        <translation>   Revision %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
</context>
<context>
    <name>frmAnnuity</name>
    <message>
        <source>Leave one blank to calculate its result.</source>
        <translation>Ein Feld leer lassen: Es wird berechnet.</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Annual interest rate</source>
        <translation>Jahreszins</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Monatsrate</translation>
    </message>
    <message>
        <source>Present value</source>
        <translation>Barwert</translation>
    </message>
    <message>
        <source>Future value</source>
        <translation>Endwert</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Payments are due by:</source>
        <translation>Zahlungen fällig zum:</translation>
    </message>
    <message>
        <source>of the period.</source>
        <translation>der Periode.</translation>
    </message>
    <message>
        <source>Rotate the financial annuity configuration.</source>
        <translation>Zur nächsten Annuitätenart wechseln.</translation>
    </message>
    <message>
        <source>For normal loans balloon pmt = zero.</source>
        <translation>Normale Darlehen: Schlussrate = null.</translation>
    </message>
    <message>
        <source>Send Info to Tape.</source>
        <translation>Auf den Streifen drucken.</translation>
    </message>
    <message>
        <source>Clear all boxes.</source>
        <translation>Alle Felder leeren.</translation>
    </message>
    <message>
        <source>Pulls up help.</source>
        <translation>Öffnet die Hilfe.</translation>
    </message>
    <message>
        <source>&amp;Months</source>
        <translation>&amp;Monate</translation>
    </message>
    <message>
        <source>&amp;Years</source>
        <translation>&amp;Jahre</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>the end (default)</source>
        <translation>Ende (Standard)</translation>
    </message>
    <message>
        <source>the beginning</source>
        <translation>Anfang</translation>
    </message>
</context>
<context>
    <name>frmCalc</name>
    <message>
        <source>Zero</source>
        <translation>Null</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Eins</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Eingabe löschen</translation>
    </message>
    <message>
        <source>Clears only the entry.</source>
        <translation>Löscht nur die Eingabe.</translation>
    </message>
    <message>
        <source>Clear tape</source>
        <translation>Streifen löschen</translation>
    </message>
    <message>
        <source>Clears only the tape.</source>
        <translation>Löscht nur den Streifen.</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Streifen</translation>
    </message>
    <message>
        <source>Decimal places</source>
        <translation>Nachkommastellen</translation>
    </message>
    <message>
        <source>Number of decimal places allowed.</source>
        <translation>Anzahl der erlaubten Nachkommastellen.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
    <message>
        <source>The decimal is stationary until keyed when pressed down. </source>
        <translation>Gedrückt: feste Nachkommastellen, bis ein Komma getippt wird. </translation>
    </message>
    <message>
        <source>Stationary decimal</source>
        <translation>Feste Nachkommastellen</translation>
    </message>
    <message>
        <source>Floating decimal is on when pressed down.</source>
        <translation>Gedrückt: Gleitkomma ist an.</translation>
    </message>
    <message>
        <source>Floating decimal</source>
        <translation>Gleitkomma</translation>
    </message>
    <message>
        <source>Tape is off when pressed down.</source>
        <translation>Gedrückt: Streifen ist aus.</translation>
    </message>
    <message>
        <source>Tape off</source>
        <translation>Streifen aus</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Clear total</source>
        <translation>Summe löschen</translation>
    </message>
    <message>
        <source>Clears only the total and sets it to zero.</source>
        <translation>Löscht nur die Summe und setzt sie auf null.</translation>
    </message>
    <message>
        <source>Clear memory total only.</source>
        <translation>Löscht nur den Speicher.</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>Speicher löschen</translation>
    </message>
    <message>
        <source>Recall memory total.</source>
        <translation>Ruft den Speicher ab.</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Speicher abrufen</translation>
    </message>
    <message>
        <source>Replace memory total with entry.</source>
        <translation>Ersetzt den Speicher durch die Eingabe.</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Add entry to memory total.</source>
        <translation>Addiert die Eingabe zum Speicher.</translation>
    </message>
    <message>
        <source>Memory plus</source>
        <translation>Speicher plus</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Vorzeichen wechseln</translation>
    </message>
    <message>
        <source>Change Sign</source>
        <translation>Vorzeichen wechseln</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Geteilt</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Clears the entry box, the tape and resets the total to zero but does not clear the memory.</source>
        <translation>Löscht Eingabe und Streifen und setzt die Summe auf null; der Speicher bleibt.</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>&amp;Floating Decimal</source>
        <translation>&amp;Gleitkomma</translation>
    </message>
    <message>
        <source>&amp;Stationary Decimal</source>
        <translation>&amp;Feste Nachkommastellen</translation>
    </message>
    <message>
        <source>Copy &amp;Entire Tape</source>
        <translation>Ganzen &amp;Streifen kopieren</translation>
    </message>
    <message>
        <source>Tape to &amp;Notepad</source>
        <translation>Streifen im &amp;Texteditor</translation>
    </message>
    <message>
        <source>&amp;Win</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Always on Top</source>
        <translation>&amp;Immer im Vordergrund</translation>
    </message>
    <message>
        <source>&amp;Micro Window</source>
        <translation>&amp;Mini-Fenster</translation>
    </message>
    <message>
        <source>M&amp;odes</source>
        <translation>M&amp;odi</translation>
    </message>
    <message>
        <source>&amp;Adding Machine</source>
        <translation>&amp;Addiermaschine</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>&amp;Rechner</translation>
    </message>
    <message>
        <source>&amp;Financial Calc</source>
        <translation>Fi&amp;nanzrechner</translation>
    </message>
    <message>
        <source>Loan Calc</source>
        <translation>&amp;Darlehen</translation>
    </message>
    <message>
        <source>Investment Calc</source>
        <translation>&amp;Sparplan</translation>
    </message>
    <message>
        <source>Standard Calc</source>
        <translation>&amp;Allgemein</translation>
    </message>
    <message>
        <source>&amp;Pad Tape</source>
        <translation>Streifen &amp;auffüllen</translation>
    </message>
    <message>
        <source>&amp;Tape Off</source>
        <translation>Streifen a&amp;us</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Tallyrow &amp;Help</source>
        <translation>Tallyrow-&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Tallyrow</source>
        <translation>&amp;Über Tallyrow</translation>
    </message>
    <message>
        <source>Print &amp;Tape...</source>
        <translation>Streifen d&amp;rucken...</translation>
    </message>
    <message>
        <source>&amp;Export Tape...</source>
        <translation>Streifen e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Keep Tape Between Runs</source>
        <translation>Streifen zwischen Sitzungen &amp;behalten</translation>
    </message>
    <message>
        <source>Correct &amp;Line...</source>
        <translation>&amp;Zeile korrigieren...</translation>
    </message>
    <message>
        <source>&amp;Undo Correction</source>
        <translation>Korrektur &amp;rückgängig</translation>
    </message>
</context>
</TS>
