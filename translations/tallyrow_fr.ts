<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>BoxMenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>Modes</source>
        <translation>Modes</translation>
    </message>
    <message>
        <source>Modes (equals to enable)</source>
        <translation>Modes (= pour activer)</translation>
    </message>
    <message>
        <source>Financial Calc (Annuities)</source>
        <translation>Calcul financier (annuités)</translation>
    </message>
    <message>
        <source>Loan Annuities</source>
        <translation>Annuités de prêt</translation>
    </message>
    <message>
        <source>Investment Annuities</source>
        <translation>Annuités de placement</translation>
    </message>
    <message>
        <source>Standard Annuity Calc</source>
        <translation>Calcul d&apos;annuités standard</translation>
    </message>
    <message>
        <source>Length of &amp;Time:</source>
        <translation>&amp;Durée :</translation>
    </message>
    <message>
        <source>&amp;Term:</source>
        <translation>&amp;Durée :</translation>
    </message>
    <message>
        <source>Annual Interest &amp;Rate:</source>
        <translation>&amp;Taux annuel :</translation>
    </message>
    <message>
        <source>Monthly P&amp;ayment:</source>
        <translation>Me&amp;nsualité :</translation>
    </message>
    <message>
        <source>Monthly &amp;Investment:</source>
        <translation>&amp;Versement mensuel :</translation>
    </message>
    <message>
        <source>&amp;Loan Amount:</source>
        <translation>Montant du &amp;prêt :</translation>
    </message>
    <message>
        <source>&amp;Dollars Invested Today:</source>
        <translation>Placé au&amp;jourd&apos;hui :</translation>
    </message>
    <message>
        <source>&amp;Present Value:</source>
        <translation>Valeur a&amp;ctuelle :</translation>
    </message>
    <message>
        <source>&amp;Balloon Payment:</source>
        <translation>Paiement &amp;final :</translation>
    </message>
    <message>
        <source>&amp;Future Value:</source>
        <translation>Valeur &amp;future :</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Résultat :</translation>
    </message>
    <message>
        <source>Monthly Payment equals:</source>
        <translation>La mensualité est de :</translation>
    </message>
    <message>
        <source>Monthly Investment equals:</source>
        <translation>Le versement est de :</translation>
    </message>
    <message>
        <source>Interest Rate equals:</source>
        <translation>Le taux est de :</translation>
    </message>
    <message>
        <source>Length of Time equals:</source>
        <translation>La durée est de :</translation>
    </message>
    <message>
        <source>Term equals:</source>
        <translation>La durée est de :</translation>
    </message>
    <message>
        <source>Loan Amount equals:</source>
        <translation>Le prêt est de :</translation>
    </message>
    <message>
        <source>Dollars Invested Today =</source>
        <translation>Placé aujourd&apos;hui =</translation>
    </message>
    <message>
        <source>Present Value equals:</source>
        <translation>La valeur actuelle est de :</translation>
    </message>
    <message>
        <source>Balloon Payment equals:</source>
        <translation>Le paiement final est de :</translation>
    </message>
    <message>
        <source>Future Value equals:</source>
        <translation>La valeur future est de :</translation>
    </message>
    <message>
        <source>Add Mode, Tallyrow</source>
        <translation>Mode addition, Tallyrow</translation>
    </message>
    <message>
        <source>Calc Mode, Tallyrow</source>
        <translation>Mode calcul, Tallyrow</translation>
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
        <translation>-  Moins</translation>
    </message>
    <message>
        <source>X  Times</source>
        <translation>X  Multiplié par</translation>
    </message>
    <message>
        <source>/  Divide</source>
        <translation>/  Divisé par</translation>
    </message>
    <message>
        <source>=  Equals</source>
        <translation>=  Égal</translation>
    </message>
    <message>
        <source>*  C Total</source>
        <translation>*  C Total (total)</translation>
    </message>
    <message>
        <source>%  Percent</source>
        <translation>%  Pour cent</translation>
    </message>
    <message>
        <source>S  Square Root</source>
        <translation>S  Racine carrée</translation>
    </message>
    <message>
        <source>M+  Memory Plus</source>
        <translation>M+  Mémoire plus</translation>
    </message>
    <message>
        <source>Correct Line</source>
        <translation>Corriger la ligne</translation>
    </message>
    <message>
        <source>&amp;Amount:</source>
        <translation>&amp;Montant :</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;Touche :</translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation>Mo&amp;difier</translation>
    </message>
    <message>
        <source>&amp;Delete Line</source>
        <translation>&amp;Supprimer la ligne</translation>
    </message>
    <message>
        <source>&amp;Insert Before</source>
        <translation>&amp;Insérer avant</translation>
    </message>
    <message>
        <source>Type the right amount or choose another key, then Change. Insert Before posts the amount and key given before this line.</source>
        <translation>Tapez le bon montant ou choisissez une autre touche, puis Modifier. Insérer avant enregistre le montant et la touche indiqués avant cette ligne.</translation>
    </message>
</context>
<context>
    <name>CorrectionProgress</name>
    <message>
        <source>Correcting the tape...</source>
        <translation>Correction de la bande en cours...</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Tallyrow Help</source>
        <translation>Aide de Tallyrow</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file %1 cannot be read. It is installed with Tallyrow; installing the program again restores it.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;L&apos;aide n&apos;est pas disponible&lt;/h2&gt;&lt;p&gt;Le fichier d&apos;aide %1 ne peut pas être lu. Il est installé avec Tallyrow ; réinstaller le programme le rétablit.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot Find The External Program For System Information (MSINFO32.EXE)</source>
        <translation>Le programme externe d&apos;informations système est introuvable (MSINFO32.EXE)</translation>
    </message>
    <message>
        <source>Note: If pasting to a text file this option will work better if the Win | Pad Tape choice is selected from the main menu.  This choice must be selected before keying in the numbers.</source>
        <translation>Remarque : pour coller dans un fichier texte, cette commande donne un meilleur résultat si Fenêtre | Compléter la bande est choisi dans le menu principal.  Ce choix doit être fait avant de saisir les nombres.</translation>
    </message>
    <message>
        <source>Note: This option will work better if the Win | Pad Tape choice is selected from the main menu.  This choice must be selected before keying in the numbers.</source>
        <translation>Remarque : cette commande donne un meilleur résultat si Fenêtre | Compléter la bande est choisi dans le menu principal.  Ce choix doit être fait avant de saisir les nombres.</translation>
    </message>
    <message>
        <source>This option copies the Tape Display to the clipboard and executes Notepad.  If you would like to use another program other than Notepad choose Edit from the main menu and then Copy Entire Tape.  Do you wish to continue?</source>
        <translation>Cette commande copie la bande dans le presse-papiers et l&apos;ouvre dans l&apos;éditeur de texte.  Pour utiliser un autre programme, choisissez Édition dans le menu principal puis Copier toute la bande.  Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Save Tape Display</source>
        <translation>Enregistrer la bande</translation>
    </message>
    <message>
        <source>Print Tape Display</source>
        <translation>Imprimer la bande</translation>
    </message>
    <message>
        <source>Changing the padding works best when the tape is cleared first.</source>
        <translation>Le remplissage se change au mieux quand la bande a d&apos;abord été effacée.</translation>
    </message>
    <message>
        <source>On the next screen choose the color you would like as the background color for the text boxes. Choose Cancel on the next screen to quit.</source>
        <translation>Dans la fenêtre suivante, choisissez la couleur de fond des zones de texte. Choisissez Annuler dans la fenêtre suivante pour abandonner.</translation>
    </message>
    <message>
        <source>You may want to turn off the &quot;Always on Top&quot; since this next screen is run independently.</source>
        <translation>Il vaut mieux désactiver « Toujours au premier plan », car la fenêtre suivante fonctionne de façon indépendante.</translation>
    </message>
    <message>
        <source>There must be an entry before running a square root function.</source>
        <translation>Une saisie est nécessaire avant de calculer une racine carrée.</translation>
    </message>
    <message>
        <source>Pasted entry is not a valid number.</source>
        <translation>La saisie collée n&apos;est pas un nombre valide.</translation>
    </message>
    <message>
        <source> divide by zero.</source>
        <translation> division par zéro.</translation>
    </message>
    <message>
        <source> result too large</source>
        <translation> résultat trop grand</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Appel de procédure ou argument incorrect</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division par zéro</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Type incompatible</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Erreur définie par l&apos;application ou par l&apos;objet</translation>
    </message>
    <message>
        <source>One of the boxes must be left blank while the others must contain numbers.</source>
        <translation>L&apos;une des zones doit rester vide et les autres doivent contenir des nombres.</translation>
    </message>
    <message>
        <source>Either the Payment or Present Value must contain a number for this calculation and zero is allowed for one or the other but not both. </source>
        <translation>Pour ce calcul, le versement ou la valeur actuelle doit contenir un nombre ; zéro est permis pour l&apos;un ou l&apos;autre, mais pas pour les deux. </translation>
    </message>
    <message>
        <source>The answer is not obtainable using the current variables, try adjusting one or more of the numbers significantly.</source>
        <translation>Aucun résultat n&apos;est possible avec ces valeurs ; modifiez nettement un ou plusieurs nombres.</translation>
    </message>
    <message>
        <source>For this action to work correctly you must first reload Tallyrow then execute this again.  Do you wish to reload Tallyrow?</source>
        <translation>Pour que cette action fonctionne, Tallyrow doit d&apos;abord être rechargé, puis l&apos;action relancée.  Voulez-vous recharger Tallyrow ?</translation>
    </message>
    <message>
        <source>Loan Annuity Information</source>
        <translation>Informations sur les annuités de prêt</translation>
    </message>
    <message>
        <source>Investment Annuity Information</source>
        <translation>Informations sur les annuités de placement</translation>
    </message>
    <message>
        <source>Standard Annuity Information</source>
        <translation>Informations sur le calcul d&apos;annuités standard</translation>
    </message>
    <message>
        <source>Note: The Monthly Payment amount and the Balloon Payment amount (if any) are set to be negatively signed in the background.</source>
        <translation>Remarque : la mensualité et le paiement final (s&apos;il y en a un) sont comptés en arrière-plan avec un signe négatif.</translation>
    </message>
    <message>
        <source>Note: The Monthly Investment amount and the Dollars Invested Today are set to be negatively signed in the background.</source>
        <translation>Remarque : le versement mensuel et le montant placé aujourd&apos;hui sont comptés en arrière-plan avec un signe négatif.</translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>Remarque : </translation>
    </message>
    <message>
        <source>Each cash OUTFLOW amount needs to be entered as a negative number.  Examples include: payments, monthly deposits, monthly investments, or initial cash outlays. </source>
        <translation>Chaque DÉCAISSEMENT doit être saisi comme un nombre négatif.  Par exemple : versements, dépôts mensuels, placements mensuels ou mise de fonds initiale. </translation>
    </message>
    <message>
        <source>Each cash INFLOW amount needs to entered as a positive number. Examples include:  loan amounts, dividend checks, and future available account balances.</source>
        <translation>Chaque ENCAISSEMENT doit être saisi comme un nombre positif. Par exemple :  montants de prêt, dividendes et soldes de compte disponibles à terme.</translation>
    </message>
    <message>
        <source>Do you wish to see this message again?</source>
        <translation>Voulez-vous revoir ce message ?</translation>
    </message>
    <message>
        <source>Error:%1 %2</source>
        <translation>Erreur :%1 %2</translation>
    </message>
    <message>
        <source>The entry caused an error: %1</source>
        <translation>La saisie a provoqué une erreur : %1</translation>
    </message>
    <message>
        <source>Since you are in &quot;Add Mode&quot; you must first hit the plus or minus key for the current entry which is %1.  If you do not want the current entry then enter zero and click plus and then click equals.</source>
        <translation>En mode addition, la saisie en cours, %1, doit d&apos;abord être passée avec la touche plus ou moins.  Si vous n&apos;en voulez pas, saisissez zéro, appuyez sur plus puis sur égal.</translation>
    </message>
    <message>
        <source>Error finding or displaying %1</source>
        <translation>Erreur en cherchant ou en affichant %1</translation>
    </message>
    <message>
        <source>Cannot Find The External Program For System Information (%1)</source>
        <translation>Le programme externe d&apos;informations système est introuvable (%1)</translation>
    </message>
    <message>
        <source>The tape could not be written to a file for the text editor (%1).  The tape is on the clipboard: paste it into the editor of your choice.</source>
        <translation>La bande n&apos;a pas pu être écrite dans un fichier pour l&apos;éditeur de texte (%1).  Elle est dans le presse-papiers : collez-la dans l&apos;éditeur de votre choix.</translation>
    </message>
    <message>
        <source>not a folder of this user&apos;s own</source>
        <translation>pas un dossier propre à cet utilisateur</translation>
    </message>
    <message>
        <source>neither XDG_RUNTIME_DIR nor HOME names a folder</source>
        <translation>ni XDG_RUNTIME_DIR ni HOME ne désigne un dossier</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>The tape could not be printed: %1.  The tape is unchanged; copy it with Edit, Copy Entire Tape if you need it now.</source>
        <translation>La bande n&apos;a pas pu être imprimée : %1.  La bande est inchangée ; copiez-la avec Édition, Copier toute la bande si vous en avez besoin maintenant.</translation>
    </message>
    <message>
        <source>The tape could not be saved to %1 (%2).  The tape is unchanged: choose another file or folder in Export Tape.</source>
        <translation>La bande n&apos;a pas pu être enregistrée dans %1 (%2).  La bande est inchangée : choisissez un autre fichier ou un autre dossier dans Exporter la bande.</translation>
    </message>
    <message>
        <source>Tallyrow did not shut down normally last time. Do you want the tape of that session back?</source>
        <translation>Tallyrow ne s&apos;est pas arrêté normalement la dernière fois. Voulez-vous récupérer la bande de cette session ?</translation>
    </message>
    <message>
        <source>The journal is empty.</source>
        <translation>Le journal est vide.</translation>
    </message>
    <message>
        <source>The file is not a Tallyrow journal of a version this program reads.</source>
        <translation>Le fichier n&apos;est pas un journal Tallyrow d&apos;une version que ce programme sait lire.</translation>
    </message>
    <message>
        <source>The session journal cannot be written in %1: this session&apos;s tape cannot be restored after a crash.</source>
        <translation>Le journal de session ne peut pas être écrit dans %1 : la bande de cette session ne pourra pas être restaurée après un plantage.</translation>
    </message>
    <message>
        <source>The journal of the last session is damaged. %1 The tape is restored up to that point.</source>
        <translation>Le journal de la dernière session est endommagé. %1 La bande est restaurée jusqu&apos;à cet endroit.</translation>
    </message>
    <message>
        <source>Line %1 of the journal is damaged.</source>
        <translation>La ligne %1 du journal est endommagée.</translation>
    </message>
    <message>
        <source>The journal ends in the middle of line %1, which was not finished.</source>
        <translation>Le journal s&apos;arrête au milieu de la ligne %1, qui n&apos;a pas été terminée.</translation>
    </message>
    <message>
        <source>Only a line that an amount and its key posted can be corrected. Choose a line with an amount on it.</source>
        <translation>Seule une ligne enregistrée par un montant et sa touche peut être corrigée. Choisissez une ligne portant un montant.</translation>
    </message>
    <message>
        <source>The tape was changed by typing into it, so its lines no longer match the keys that posted them. Clear the tape to correct lines again.</source>
        <translation>La bande a été modifiée au clavier, ses lignes ne correspondent donc plus aux touches qui les ont enregistrées. Effacez la bande pour corriger de nouveau des lignes.</translation>
    </message>
    <message>
        <source>The tape was cut or pasted into after this line, so the lines after it cannot be worked out again. Lines posted after the cut or paste can be corrected.</source>
        <translation>La bande a été coupée ou collée après cette ligne, les lignes suivantes ne peuvent donc pas être recalculées. Les lignes enregistrées après la coupe ou le collage peuvent être corrigées.</translation>
    </message>
    <message>
        <source>The tape was cut or pasted into after the correction, so it cannot be taken back.</source>
        <translation>La bande a été coupée ou collée après la correction, elle ne peut donc pas être annulée.</translation>
    </message>
    <message>
        <source>The amount is not a valid number.</source>
        <translation>Le montant n&apos;est pas un nombre valide.</translation>
    </message>
    <message>
        <source>The corrected tape cannot be written to the session journal in %1: after a crash the tape comes back as it was before.</source>
        <translation>La bande corrigée ne peut pas être écrite dans le journal de session dans %1 : après un plantage, la bande revient telle qu’elle était avant.</translation>
    </message>
</context>
<context>
    <name>TapeDialogs</name>
    <message>
        <source>Plain text, as Copy Entire Tape gives it (*.txt)</source>
        <translation>Texte brut, comme le donne Copier toute la bande (*.txt)</translation>
    </message>
    <message>
        <source>CSV, one row a tape line (*.csv)</source>
        <translation>CSV, une ligne par ligne de la bande (*.csv)</translation>
    </message>
    <message>
        <source>the print support of this installation is missing (%1)</source>
        <translation>la prise en charge de l&apos;impression manque à cette installation (%1)</translation>
    </message>
    <message>
        <source>Export Tape</source>
        <translation>Exporter la bande</translation>
    </message>
    <message>
        <source>the printer could not be started</source>
        <translation>l&apos;imprimante n&apos;a pas pu être démarrée</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>the printing did not finish</source>
        <translation>l&apos;impression ne s&apos;est pas terminée</translation>
    </message>
    <message>
        <source>Print Tape</source>
        <translation>Imprimer la bande</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Copyright © 2026 the Tallyrow maintainers.</source>
        <translation>Copyright © 2026 les mainteneurs de Tallyrow.</translation>
    </message>
    <message>
        <source>GPL 3 or later. Help in /usr/share/tallyrow
README in /usr/share/doc/tallyrow</source>
        <translation>GPL 3 ou plus. Aide : /usr/share/tallyrow
README : /usr/share/doc/tallyrow</translation>
    </message>
    <message>
        <source>Software Version:  %1.%2</source>
        <translation>Version du logiciel :  %1.%2</translation>
    </message>
    <message>
        <source>   Revision %1</source>
        <translation>   Révision %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Infos &amp;système...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
</context>
<context>
    <name>frmAnnuity</name>
    <message>
        <source>Leave one blank to calculate its result.</source>
        <translation>Laissez une zone vide pour la calculer.</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Annual interest rate</source>
        <translation>Taux d&apos;intérêt annuel</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Mensualité</translation>
    </message>
    <message>
        <source>Present value</source>
        <translation>Valeur actuelle</translation>
    </message>
    <message>
        <source>Future value</source>
        <translation>Valeur future</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Payments are due by:</source>
        <translation>Paiements dus :</translation>
    </message>
    <message>
        <source>of the period.</source>
        <translation>de la période.</translation>
    </message>
    <message>
        <source>Rotate the financial annuity configuration.</source>
        <translation>Passer au type d&apos;annuité suivant.</translation>
    </message>
    <message>
        <source>For normal loans balloon pmt = zero.</source>
        <translation>Prêt normal : paiement final = zéro.</translation>
    </message>
    <message>
        <source>Send Info to Tape.</source>
        <translation>Imprimer sur la bande.</translation>
    </message>
    <message>
        <source>Clear all boxes.</source>
        <translation>Vider toutes les zones.</translation>
    </message>
    <message>
        <source>Pulls up help.</source>
        <translation>Ouvre l&apos;aide.</translation>
    </message>
    <message>
        <source>&amp;Months</source>
        <translation>&amp;Mois</translation>
    </message>
    <message>
        <source>&amp;Years</source>
        <translation>&amp;Années</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>the end (default)</source>
        <translation>à la fin (défaut)</translation>
    </message>
    <message>
        <source>the beginning</source>
        <translation>au début</translation>
    </message>
</context>
<context>
    <name>frmCalc</name>
    <message>
        <source>Zero</source>
        <translation>Zéro</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Un</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Huit</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Effacer la saisie</translation>
    </message>
    <message>
        <source>Clears only the entry.</source>
        <translation>Efface seulement la saisie.</translation>
    </message>
    <message>
        <source>Clear tape</source>
        <translation>Effacer la bande</translation>
    </message>
    <message>
        <source>Clears only the tape.</source>
        <translation>Efface seulement la bande.</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Bande</translation>
    </message>
    <message>
        <source>Decimal places</source>
        <translation>Décimales</translation>
    </message>
    <message>
        <source>Number of decimal places allowed.</source>
        <translation>Nombre de décimales permises.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Déc</translation>
    </message>
    <message>
        <source>The decimal is stationary until keyed when pressed down. </source>
        <translation>Enfoncé : décimales fixes jusqu&apos;à la frappe du point. </translation>
    </message>
    <message>
        <source>Stationary decimal</source>
        <translation>Décimales fixes</translation>
    </message>
    <message>
        <source>Floating decimal is on when pressed down.</source>
        <translation>Enfoncé : virgule flottante active.</translation>
    </message>
    <message>
        <source>Floating decimal</source>
        <translation>Virgule flottante</translation>
    </message>
    <message>
        <source>Tape is off when pressed down.</source>
        <translation>Enfoncé : bande arrêtée.</translation>
    </message>
    <message>
        <source>Tape off</source>
        <translation>Bande arrêtée</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Clear total</source>
        <translation>Effacer le total</translation>
    </message>
    <message>
        <source>Clears only the total and sets it to zero.</source>
        <translation>Efface seulement le total et le remet à zéro.</translation>
    </message>
    <message>
        <source>Clear memory total only.</source>
        <translation>Efface seulement la mémoire.</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>Effacer la mémoire</translation>
    </message>
    <message>
        <source>Recall memory total.</source>
        <translation>Rappelle la mémoire.</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Rappel mémoire</translation>
    </message>
    <message>
        <source>Replace memory total with entry.</source>
        <translation>Remplace la mémoire par la saisie.</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>Mise en mémoire</translation>
    </message>
    <message>
        <source>Add entry to memory total.</source>
        <translation>Ajoute la saisie à la mémoire.</translation>
    </message>
    <message>
        <source>Memory plus</source>
        <translation>Mémoire plus</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Changer de signe</translation>
    </message>
    <message>
        <source>Change Sign</source>
        <translation>Changer de signe</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Diviser</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Multiplier</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Clears the entry box, the tape and resets the total to zero but does not clear the memory.</source>
        <translation>Efface la saisie et la bande et remet le total à zéro, sans effacer la mémoire.</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Racine carrée</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Racine carrée</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Égal</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Couper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Co&amp;pier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Floating Decimal</source>
        <translation>&amp;Virgule flottante</translation>
    </message>
    <message>
        <source>&amp;Stationary Decimal</source>
        <translation>Décimales &amp;fixes</translation>
    </message>
    <message>
        <source>Copy &amp;Entire Tape</source>
        <translation>Copier toute la &amp;bande</translation>
    </message>
    <message>
        <source>Tape to &amp;Notepad</source>
        <translation>Bande dans l&apos;é&amp;diteur</translation>
    </message>
    <message>
        <source>&amp;Win</source>
        <translation>F&amp;enêtre</translation>
    </message>
    <message>
        <source>&amp;Always on Top</source>
        <translation>&amp;Toujours au premier plan</translation>
    </message>
    <message>
        <source>&amp;Micro Window</source>
        <translation>&amp;Mini-fenêtre</translation>
    </message>
    <message>
        <source>M&amp;odes</source>
        <translation>M&amp;odes</translation>
    </message>
    <message>
        <source>&amp;Adding Machine</source>
        <translation>Machine à &amp;additionner</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>&amp;Calculatrice</translation>
    </message>
    <message>
        <source>&amp;Financial Calc</source>
        <translation>Calcul &amp;financier</translation>
    </message>
    <message>
        <source>Loan Calc</source>
        <translation>&amp;Prêt</translation>
    </message>
    <message>
        <source>Investment Calc</source>
        <translation>P&amp;lacement</translation>
    </message>
    <message>
        <source>Standard Calc</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;Pad Tape</source>
        <translation>&amp;Compléter la bande</translation>
    </message>
    <message>
        <source>&amp;Tape Off</source>
        <translation>&amp;Bande arrêtée</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>Tallyrow &amp;Help</source>
        <translation>&amp;Aide de Tallyrow</translation>
    </message>
    <message>
        <source>&amp;About Tallyrow</source>
        <translation>À &amp;propos de Tallyrow</translation>
    </message>
    <message>
        <source>Print &amp;Tape...</source>
        <translation>Imprimer la &amp;bande...</translation>
    </message>
    <message>
        <source>&amp;Export Tape...</source>
        <translation>E&amp;xporter la bande...</translation>
    </message>
    <message>
        <source>&amp;Keep Tape Between Runs</source>
        <translation>&amp;Garder la bande entre les sessions</translation>
    </message>
    <message>
        <source>Correct &amp;Line...</source>
        <translation>Corriger la &amp;ligne...</translation>
    </message>
    <message>
        <source>&amp;Undo Correction</source>
        <translation>Annuler la co&amp;rrection</translation>
    </message>
</context>
</TS>
