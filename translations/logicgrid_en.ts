<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sl">
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Da</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Ne</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Shrani</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Zavrzi</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <source>&amp;Zapri</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>V redu</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Prekliči</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>pot je mapa</source>
        <translation>the path is a folder</translation>
    </message>
    <message>
        <source>mapa ne obstaja</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>del poti ni mapa</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>ni dovoljenja za pisanje</source>
        <translation>no permission to write</translation>
    </message>
    <message>
        <source>datotečni sistem je le za branje</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>na disku ni dovolj prostora</source>
        <translation>not enough space on the disk</translation>
    </message>
    <message>
        <source>to ni običajna datoteka</source>
        <translation>this is not a regular file</translation>
    </message>
    <message>
        <source>pot je predolga</source>
        <translation>the path is too long</translation>
    </message>
    <message>
        <source>datoteka bi bila prevelika</source>
        <translation>the file would be too large</translation>
    </message>
    <message>
        <source>preveč simbolnih povezav</source>
        <translation>too many symbolic links</translation>
    </message>
    <message>
        <source>neveljavno ime datoteke</source>
        <translation>invalid file name</translation>
    </message>
    <message>
        <source>sistemska napaka %1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>%1 — stran %2 od %3</source>
        <translation>%1 — page %2 of %3</translation>
    </message>
    <message>
        <source>%1. lastnost: %2</source>
        <translation>Attribute %1: %2</translation>
    </message>
    <message>
        <source>%1. lastnost</source>
        <translation>Attribute %1</translation>
    </message>
    <message>
        <source>Uganka</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>UGANKA</source>
        <translation>PUZZLE</translation>
    </message>
    <message>
        <source>REŠITEV</source>
        <translation>SOLUTION</translation>
    </message>
    <message>
        <source>Lastnosti in njihove vrednosti</source>
        <translation>Attributes and their values</translation>
    </message>
    <message>
        <source>Mreža</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Pogoji</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>Zapisi rešitve</source>
        <translation>Records of the solution</translation>
    </message>
    <message>
        <source>Izpolnjena mreža</source>
        <translation>Filled grid</translation>
    </message>
    <message>
        <source>Velike črke (DA, NE): pogoji, ki jih je izbral sestavljalec; male črke: izpeljano.</source>
        <translation>Capitals (DA yes, NE no): the clues the author picked; small letters: derived.</translation>
    </message>
    <message>
        <source>Dokaz</source>
        <translation>Proof</translation>
    </message>
    <message>
        <source>Dokaza še ni.</source>
        <translation>There is no proof yet.</translation>
    </message>
    <message>
        <source>Iščem pogoje, ki odločijo mrežo ...</source>
        <translation>Looking for clues that decide the grid ...</translation>
    </message>
    <message>
        <source>predlagaj</source>
        <translation>suggest</translation>
    </message>
    <message>
        <source>celice vrstice %1 so označene na mreži sestavljanja</source>
        <translation>the cells of line %1 are marked on the composing grid</translation>
    </message>
    <message>
        <source>vrstica %1 ne imenuje nobene celice mreže</source>
        <translation>line %1 names no cell of the grid</translation>
    </message>
    <message>
        <source>&amp;Okna</source>
        <translation>&amp;Windows</translation>
    </message>
    <message>
        <source>Pokaže to okno pred drugimi, tudi če je bilo zaprto</source>
        <translation>Shows this window in front of the others, even if it was closed</translation>
    </message>
    <message>
        <source>&amp;Glavno okno</source>
        <translation>&amp;Main window</translation>
    </message>
    <message>
        <source>&amp;Sestavljanje</source>
        <translation>&amp;Composing</translation>
    </message>
    <message>
        <source>&amp;Reševanje</source>
        <translation>&amp;Solving</translation>
    </message>
    <message>
        <source>napaka naprave pri branju ali pisanju</source>
        <translation>a device error while reading or writing</translation>
    </message>
    <message>
        <source>datoteka je v uporabi</source>
        <translation>the file is in use</translation>
    </message>
    <message>
        <source>Ni pogojev: sestavljalec še ni izbral nobenega.</source>
        <translation>No conditions: the author has not picked any yet.</translation>
    </message>
    <message>
        <source>Imena in števila se ne ujemajo s številom lastnosti (%1) in zapisov (%2).</source>
        <translation>The names and numbers do not match the number of attributes (%1) and records (%2).</translation>
    </message>
    <message>
        <source>%1: število %2 je zunaj meja od -%3 do %3.</source>
        <translation>%1: the number %2 is outside the limits of -%3 to %3.</translation>
    </message>
    <message>
        <source>%1: %2 in %3 imata obe število %4; števila vrednosti morajo biti različna.</source>
        <translation>%1: %2 and %3 both have the number %4; the values&apos; numbers must differ.</translation>
    </message>
    <message>
        <source>%1. vrednost</source>
        <translation>value %1</translation>
    </message>
    <message>
        <source>»%1«</source>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>ui::AttributeDialog</name>
    <message>
        <source>Lastnosti</source>
        <translation>Attributes</translation>
    </message>
    <message>
        <source>Ime lastnosti stoji v stavkih pogojev. Urejena lastnost ima za vsako vrednost svoje število; pogoji »manj«, »razlika« in »narazen« primerjajo po njih.</source>
        <translation>An attribute&apos;s name stands in the clues&apos; sentences. An ordered attribute has a number of its own for each value; the clues “less”, “difference” and “apart” compare by them.</translation>
    </message>
    <message>
        <source>ime</source>
        <translation>name</translation>
    </message>
    <message>
        <source>števila vrednosti (nad vsakim njegova oznaka)</source>
        <translation>numbers of the values (each under its label)</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Ime lastnosti, kot ga pišejo stavki pogojev (na primer »cena«)</source>
        <translation>The attribute&apos;s name as the clues&apos; sentences write it (for example “price”)</translation>
    </message>
    <message>
        <source>urejena</source>
        <translation>ordered</translation>
    </message>
    <message>
        <source>Vrednosti imajo števila, po katerih pogoji primerjajo</source>
        <translation>The values have numbers that clues compare by</translation>
    </message>
    <message>
        <source>Število vrednosti %1</source>
        <translation>The number of the value %1</translation>
    </message>
    <message>
        <source>iz oznak</source>
        <translation>from labels</translation>
    </message>
    <message>
        <source>Oznake te lastnosti nimajo vsaka svojega števila</source>
        <translation>The labels of this attribute do not each hold a number of their own</translation>
    </message>
    <message>
        <source>Vpiše števila, ki jih imajo oznake vrednosti</source>
        <translation>Fills in the numbers that the values&apos; labels hold</translation>
    </message>
    <message>
        <source>položaji 1–%1</source>
        <translation>positions 1–%1</translation>
    </message>
    <message>
        <source>Vpiše števila 1 do %1: položaje, na primer hiš v vrsti</source>
        <translation>Fills in the numbers 1 to %1: positions, for example of houses in a row</translation>
    </message>
    <message>
        <source>%1: vpišite število.</source>
        <translation>%1: type a number.</translation>
    </message>
    <message>
        <source>%1: %2 ni celo število.</source>
        <translation>%1: %2 is not a whole number.</translation>
    </message>
</context>
<context>
    <name>ui::ClueEditor</name>
    <message>
        <source>je – v istem zapisu</source>
        <translation>is – in one record</translation>
    </message>
    <message>
        <source>Vrednosti sta v istem zapisu</source>
        <translation>The two values are in one record</translation>
    </message>
    <message>
        <source>ni – ne v istem zapisu</source>
        <translation>not – not in one record</translation>
    </message>
    <message>
        <source>Vrednosti nista v istem zapisu</source>
        <translation>The two values are not in one record</translation>
    </message>
    <message>
        <source>ali – z eno od možnosti</source>
        <translation>either – with one of the options</translation>
    </message>
    <message>
        <source>Vrednost je v zapisu z natanko eno od 2 do 4 možnosti</source>
        <translation>The value is in one record with exactly one of 2 to 4 options</translation>
    </message>
    <message>
        <source>par – eden to, drugi ono</source>
        <translation>pair – one this, the other that</translation>
    </message>
    <message>
        <source>Od dveh vrednosti je ena z eno, druga z drugo od dveh drugih</source>
        <translation>Of two values, one is with one and the other with the other of two more</translation>
    </message>
    <message>
        <source>različni – vsi v različnih zapisih</source>
        <translation>different – all in different records</translation>
    </message>
    <message>
        <source>Vse izbrane vrednosti so v različnih zapisih</source>
        <translation>All the values chosen are in different records</translation>
    </message>
    <message>
        <source>manj – manjše število</source>
        <translation>less – a smaller number</translation>
    </message>
    <message>
        <source>Zapis prve vrednosti ima pri urejeni lastnosti manjše število kot zapis druge</source>
        <translation>The first value&apos;s record has a smaller number in the ordered attribute than the second&apos;s</translation>
    </message>
    <message>
        <source>razlika – število večje za</source>
        <translation>difference – a number larger by</translation>
    </message>
    <message>
        <source>Število zapisa prve vrednosti minus število zapisa druge je dana razlika</source>
        <translation>The number of the first value&apos;s record minus that of the second&apos;s is the difference given</translation>
    </message>
    <message>
        <source>narazen – števili narazen za</source>
        <translation>apart – numbers apart by</translation>
    </message>
    <message>
        <source>Števili zapisov obeh vrednosti sta za dano razdaljo narazen, v eno ali drugo smer</source>
        <translation>The numbers of the two values&apos; records are the given distance apart, either way</translation>
    </message>
    <message>
        <source>Celica pogoja ni v trikotniku mreže.</source>
        <translation>The clue&apos;s cell is not in the grid&apos;s triangle.</translation>
    </message>
    <message>
        <source>Izberite od 2 do 4 možnosti.</source>
        <translation>Choose 2 to 4 options.</translation>
    </message>
    <message>
        <source>Izberite od 2 do %1 vrednosti.</source>
        <translation>Choose 2 to %1 values.</translation>
    </message>
    <message>
        <source>Pogoj ima napačno število vrednosti.</source>
        <translation>The clue has a wrong number of values.</translation>
    </message>
    <message>
        <source>%1. vrednost pogoja v uganki ne obstaja.</source>
        <translation>Value %1 of the clue does not exist in the puzzle.</translation>
    </message>
    <message>
        <source>%1 in %2 sta vrednosti iste lastnosti (%3), ki nista nikoli v istem zapisu; »je« in »ni« povezujeta različni lastnosti.</source>
        <translation>%1 and %2 are values of one attribute (%3), never in one record; “is” and “not” join two different attributes.</translation>
    </message>
    <message>
        <source>%1 je izbrana dvakrat.</source>
        <translation>%1 is chosen twice.</translation>
    </message>
    <message>
        <source>Primerjava potrebuje urejeno lastnost s števili; določite jo v oknu »Lastnosti«.</source>
        <translation>A comparison needs an ordered attribute with numbers; set one in the “Attributes” window.</translation>
    </message>
    <message>
        <source>Razlika ne sme biti 0.</source>
        <translation>The difference must not be 0.</translation>
    </message>
    <message>
        <source>Razdalja mora biti večja od 0.</source>
        <translation>The distance must be more than 0.</translation>
    </message>
    <message>
        <source>Spremeni pogoj</source>
        <translation>Change clue</translation>
    </message>
    <message>
        <source>Nov pogoj</source>
        <translation>New clue</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>vrsta pogoja</source>
        <translation>kind of clue</translation>
    </message>
    <message>
        <source>Kaj pogoj pove o izbranih vrednostih</source>
        <translation>What the clue says of the values chosen</translation>
    </message>
    <message>
        <source>Nobena lastnost ni urejena; števila ji dajte v oknu »Lastnosti«</source>
        <translation>No attribute is ordered; give one numbers in the “Attributes” window</translation>
    </message>
    <message>
        <source>Urejena lastnost, po katere številih pogoj primerja</source>
        <translation>The ordered attribute whose numbers the clue compares</translation>
    </message>
    <message>
        <source>Možnost; »—« pusti prazno (potrebni sta vsaj dve)</source>
        <translation>An option; “—” leaves it empty (at least two are needed)</translation>
    </message>
    <message>
        <source>in</source>
        <translation>and</translation>
    </message>
    <message>
        <source>drugi z</source>
        <translation>the other with</translation>
    </message>
    <message>
        <source>Vrednost; »—« pusti prazno (potrebni sta vsaj dve)</source>
        <translation>A value; “—” leaves it empty (at least two are needed)</translation>
    </message>
    <message>
        <source>Pogoj se bo glasil:</source>
        <translation>The clue will read:</translation>
    </message>
    <message>
        <source>Vrednost, ki jo pogoj imenuje (vtipkajte začetek oznake)</source>
        <translation>A value that the clue names (type the start of its label)</translation>
    </message>
    <message>
        <source>vrednost</source>
        <translation>value</translation>
    </message>
    <message>
        <source>je eden z</source>
        <translation>one is with</translation>
    </message>
    <message>
        <source>v različnih zapisih so</source>
        <translation>in different records are</translation>
    </message>
    <message>
        <source>je z eno od</source>
        <translation>is with one of</translation>
    </message>
    <message>
        <source>ima po lastnosti</source>
        <translation>has in</translation>
    </message>
    <message>
        <source>manjše število kot</source>
        <translation>a smaller number than</translation>
    </message>
    <message>
        <source>število večje za</source>
        <translation>a number larger by</translation>
    </message>
    <message>
        <source>kot</source>
        <translation>than</translation>
    </message>
    <message>
        <source>se po lastnosti</source>
        <translation>differs in</translation>
    </message>
    <message>
        <source>razlikuje za</source>
        <translation>by</translation>
    </message>
    <message>
        <source>je z</source>
        <translation>is with</translation>
    </message>
    <message>
        <source>ni z</source>
        <translation>is not with</translation>
    </message>
    <message>
        <source>Za koliko sta števili narazen (več kot 0)</source>
        <translation>How far apart the numbers are (more than 0)</translation>
    </message>
    <message>
        <source>Število zapisa prve vrednosti minus število zapisa druge (ne 0; manj kot 0 je manjše)</source>
        <translation>The number of the first value&apos;s record minus the second&apos;s (not 0; below 0 is smaller)</translation>
    </message>
    <message>
        <source>Izberite vrednost in vsaj dve možnosti.</source>
        <translation>Choose the value and at least two options.</translation>
    </message>
    <message>
        <source>Izberite vsaj dve vrednosti.</source>
        <translation>Choose at least two values.</translation>
    </message>
    <message>
        <source>Izberite vse vrednosti.</source>
        <translation>Choose all the values.</translation>
    </message>
    <message>
        <source>od</source>
        <comment>of the pair&apos;s two values</comment>
        <translation>of</translation>
    </message>
    <message>
        <source>od</source>
        <comment>apart from the second value</comment>
        <translation>from</translation>
    </message>
    <message>
        <source>Uganka z enim zapisom nima različnih zapisov</source>
        <translation>A puzzle of one record has no different records</translation>
    </message>
</context>
<context>
    <name>ui::ClueListView</name>
    <message>
        <source>Vsi pogoji sestavljanja; dvojni klik spremeni izbrani odnosni pogoj</source>
        <translation>Every clue of the composition; a double click changes the relational clue</translation>
    </message>
    <message>
        <source>(odveč)</source>
        <translation>(redundant)</translation>
    </message>
    <message>
        <source>Odveč: drugi pogoji ga že določajo</source>
        <translation>Redundant: the other clues already imply it</translation>
    </message>
</context>
<context>
    <name>ui::ComposerWindow</name>
    <message>
        <source>sestavljanje</source>
        <translation>composing</translation>
    </message>
    <message>
        <source>lastnosti</source>
        <translation>attributes</translation>
    </message>
    <message>
        <source>zapisi</source>
        <translation>records</translation>
    </message>
    <message>
        <source>zacni</source>
        <translation>start</translation>
    </message>
    <message>
        <source>Začne sestavljati uganko iz glavnega okna; Y kaže celice rešitve</source>
        <translation>Starts composing the puzzle of the main window; Y shows the cells of the solution</translation>
    </message>
    <message>
        <source>prik. NE-DA</source>
        <translation>show NO-YES</translation>
    </message>
    <message>
        <source>Pusti v mreži le namige NE in DA ter začne pogoje</source>
        <translation>Leaves only the clues NE and DA in the grid and starts the conditions</translation>
    </message>
    <message>
        <source>nova vrstica</source>
        <translation>new line</translation>
    </message>
    <message>
        <source>Začne novo oštevilčeno vrstico pogojev</source>
        <translation>Starts a new numbered line of conditions</translation>
    </message>
    <message>
        <source>Klik na odprto celico jo izbere za namig; po »prik. NE-DA« klik na namig ga doda pogoju</source>
        <translation>A click on an open cell picks it as a clue; after “show NO-YES” a click on a clue adds it to the condition</translation>
    </message>
    <message>
        <source>Dokaz: izbrani namigi in vsi njihovi sklepi, nato pogoji</source>
        <translation>Proof: the clues picked and all their consequences, then the conditions</translation>
    </message>
    <message>
        <source>preveri</source>
        <translation>check</translation>
    </message>
    <message>
        <source>Preveri, ali namigi na mreži določajo eno samo rešitev</source>
        <translation>Checks whether the clues on the grid determine a single solution</translation>
    </message>
    <message>
        <source>drugačno v drugi rešitvi</source>
        <translation>different in another solution</translation>
    </message>
    <message>
        <source>odvečen namig (druge ga že določajo)</source>
        <translation>redundant clue (the others already determine it)</translation>
    </message>
    <message>
        <source>preveri: ena sama rešitev, noben namig ni odvečen</source>
        <translation>check: a single solution, no clue is redundant</translation>
    </message>
    <message>
        <source>preveri: ena sama rešitev; odvečnih namigov (druge jih že določajo): %1</source>
        <translation>check: a single solution; redundant clues (the others already determine them): %1</translation>
    </message>
    <message>
        <source>preveri: dve ali več rešitev; označene celice so drugačne v drugi rešitvi</source>
        <translation>check: two or more solutions; the marked cells differ in another solution</translation>
    </message>
    <message>
        <source>preveri: namigi nimajo rešitve</source>
        <translation>check: the clues have no solution</translation>
    </message>
    <message>
        <source>namigi na mreži že določajo eno samo rešitev</source>
        <translation>the clues on the grid already determine a single solution</translation>
    </message>
    <message>
        <source>namigi na mreži dopuščajo še več rešitev</source>
        <translation>the clues on the grid still allow more solutions</translation>
    </message>
    <message>
        <source>namigi na mreži nimajo rešitve</source>
        <translation>the clues on the grid have no solution</translation>
    </message>
    <message>
        <source>predlagaj</source>
        <translation>suggest</translation>
    </message>
    <message>
        <source>Dokonča sestavljanje: predlaga namige in jih izbere, dokler ni odločena vsa mreža</source>
        <translation>Finishes the composition: proposes clues and picks them until the whole grid is decided</translation>
    </message>
    <message>
        <source>Število lastnosti, ki jih je vzel »zacni«</source>
        <translation>Number of attributes that “start” took</translation>
    </message>
    <message>
        <source>Število zapisov, ki jih je vzel »zacni«</source>
        <translation>Number of records that “start” took</translation>
    </message>
    <message>
        <source>Število pogojev, ki jih je še treba izpisati</source>
        <translation>Number of conditions still to list</translation>
    </message>
    <message>
        <source>možnosti predloga</source>
        <translation>suggestion options</translation>
    </message>
    <message>
        <source>Vrste pogojev, težavnost in delež dejstev, ki jih predlaga »predlagaj«; brez izbrane vrste izbere namige v mreži</source>
        <translation>The kinds of clues, the difficulty and the share of facts that “suggest” proposes; with no kind chosen it picks clues on the grid</translation>
    </message>
    <message>
        <source>je</source>
        <translation>is</translation>
    </message>
    <message>
        <source>ni</source>
        <translation>is not</translation>
    </message>
    <message>
        <source>ali</source>
        <translation>either</translation>
    </message>
    <message>
        <source>par</source>
        <translation>pair</translation>
    </message>
    <message>
        <source>različni</source>
        <translation>different</translation>
    </message>
    <message>
        <source>manj</source>
        <translation>less</translation>
    </message>
    <message>
        <source>razlika</source>
        <translation>difference</translation>
    </message>
    <message>
        <source>narazen</source>
        <translation>apart</translation>
    </message>
    <message>
        <source>vrste pogojev</source>
        <translation>kinds of clues</translation>
    </message>
    <message>
        <source>težavnost</source>
        <translation>difficulty</translation>
    </message>
    <message>
        <source>poljubna</source>
        <translation>any</translation>
    </message>
    <message>
        <source>1 – preprosta</source>
        <translation>1 – simple</translation>
    </message>
    <message>
        <source>5 – najtežja</source>
        <translation>5 – hardest</translation>
    </message>
    <message>
        <source>delež dejstev</source>
        <translation>share of facts</translation>
    </message>
    <message>
        <source>brez</source>
        <translation>none</translation>
    </message>
    <message>
        <source>četrtina</source>
        <translation>a quarter</translation>
    </message>
    <message>
        <source>polovica</source>
        <translation>half</translation>
    </message>
    <message>
        <source>tri četrtine</source>
        <translation>three quarters</translation>
    </message>
    <message>
        <source>le dejstva</source>
        <translation>facts only</translation>
    </message>
    <message>
        <source>Pogoji »x je y«: vrednosti sta v istem zapisu</source>
        <translation>Clues “x is y”: the values are in the same record</translation>
    </message>
    <message>
        <source>Pogoji »x ni y«: vrednosti nista v istem zapisu</source>
        <translation>Clues “x is not y”: the values are not in the same record</translation>
    </message>
    <message>
        <source>Pogoji »x je y ali z«: natanko ena od možnosti</source>
        <translation>Clues “x is y or z”: exactly one of the options</translation>
    </message>
    <message>
        <source>Pogoji »od x in y je eden z, drugi w«</source>
        <translation>Clues “of x and y, one is z, the other w”</translation>
    </message>
    <message>
        <source>Pogoji »x, y in z so vsi v različnih zapisih«</source>
        <translation>Clues “x, y and z are all in different records”</translation>
    </message>
    <message>
        <source>Pogoji »x ima manjše število kot y« (potrebujejo števila)</source>
        <translation>Clues “x has a smaller number than y” (they need numbers)</translation>
    </message>
    <message>
        <source>Pogoji »x ima število za n večje kot y« (potrebujejo števila)</source>
        <translation>Clues “x has a number n greater than y” (they need numbers)</translation>
    </message>
    <message>
        <source>Pogoji »števili x in y sta n narazen« (potrebujejo števila)</source>
        <translation>Clues “the numbers of x and y are n apart” (they need numbers)</translation>
    </message>
    <message>
        <source>Vrste pogojev, ki jih sme predlagati; brez izbrane izbere namige v mreži</source>
        <translation>The kinds of clues it may propose; with none chosen it picks clues on the grid</translation>
    </message>
    <message>
        <source>Težavnost cele uganke, kot jo oceni reševanje po pravilih</source>
        <translation>The difficulty of the whole puzzle, as solving by the rules rates it</translation>
    </message>
    <message>
        <source>Katerakoli težavnost, čim manj pogojev</source>
        <translation>Any difficulty, as few clues as possible</translation>
    </message>
    <message>
        <source>Le pravila mreže in pogoji, ki dajo celice same</source>
        <translation>Only the grid's rules and clues that give their cells directly</translation>
    </message>
    <message>
        <source>2 – lahka</source>
        <translation>2 – easy</translation>
    </message>
    <message>
        <source>Pogoji ob vrsticah svojih vrednosti, največ trikrat ob oznakah mreže</source>
        <translation>Clues against the lines of their own values, at most three times resting on the grid's marks</translation>
    </message>
    <message>
        <source>3 – srednja</source>
        <translation>3 – medium</translation>
    </message>
    <message>
        <source>Pogoji ob mreži večkrat ali ob tretji lastnosti</source>
        <translation>Clues against the grid more often, or against a third attribute</translation>
    </message>
    <message>
        <source>4 – težka</source>
        <translation>4 – hard</translation>
    </message>
    <message>
        <source>Dva pogoja skupaj, enkrat ali dvakrat</source>
        <translation>Two clues together, once or twice</translation>
    </message>
    <message>
        <source>Dva pogoja skupaj trikrat ali večkrat</source>
        <translation>Two clues together three times or more</translation>
    </message>
    <message>
        <source>Delež dejstev (je, ni) med predlaganimi pogoji</source>
        <translation>The share of facts (is, is not) among the proposed clues</translation>
    </message>
    <message>
        <source>pogoji</source>
        <translation>clues</translation>
    </message>
    <message>
        <source>nov pogoj</source>
        <translation>new clue</translation>
    </message>
    <message>
        <source>Doda odnosni pogoj (je, ni, ali, par, različni, manj, razlika, narazen)</source>
        <translation>Adds a relational clue (is, not, either, pair, different, less, difference, apart)</translation>
    </message>
    <message>
        <source>odstrani</source>
        <translation>remove</translation>
    </message>
    <message>
        <source>Odstrani izbrani odnosni pogoj in vse, kar je sledilo le iz njega</source>
        <translation>Removes the chosen relational clue and everything that followed from it alone</translation>
    </message>
    <message>
        <source>Spremeniti je mogoče odnosne pogoje; namige izbira klik na mreži.</source>
        <translation>Only relational clues can be changed; clues on the grid are picked by a click on the grid.</translation>
    </message>
    <message>
        <source>Najprej izberite pogoj v seznamu.</source>
        <translation>Choose a clue in the list first.</translation>
    </message>
    <message>
        <source>Odstraniti je mogoče odnosne pogoje; izbiro namiga vzame nazaj razveljavitev.</source>
        <translation>Only relational clues can be removed; undo takes back a pick on the grid.</translation>
    </message>
</context>
<context>
    <name>ui::Document</name>
    <message>
        <source>Delo logicgrid (*.logicgrid);;Vse datoteke (*)</source>
        <translation>logicgrid work (*.logicgrid);;All files (*)</translation>
    </message>
    <message>
        <source>Datoteka %1 je prazna.</source>
        <translation>The file %1 is empty.</translation>
    </message>
    <message>
        <source>Datoteka %1 je odrezana: konča se sredi zapisa.</source>
        <translation>The file %1 is cut short: it ends in the middle of an entry.</translation>
    </message>
    <message>
        <source>Datoteka %1 ni delovna datoteka programa logicgrid.</source>
        <translation>The file %1 is not a logicgrid work file.</translation>
    </message>
    <message>
        <source>Datoteka %1 je iz novejše različice programa (oblika %2); ta različica bere oblike do %3.</source>
        <translation>The file %1 comes from a newer version of the program (format %2); this version reads formats up to %3.</translation>
    </message>
    <message>
        <source>V datoteki %1 manjka polje %2.</source>
        <translation>The file %1 lacks the field %2.</translation>
    </message>
    <message>
        <source>V datoteki %1 ima polje %2 napačno vrsto vrednosti.</source>
        <translation>In the file %1 the field %2 has a value of the wrong kind.</translation>
    </message>
    <message>
        <source>V datoteki %1 je polje %2 zunaj dovoljenega obsega.</source>
        <translation>In the file %1 the field %2 is out of range.</translation>
    </message>
    <message>
        <source>V datoteki %1 ima besedilo polja %2 znak, ki ga kodna stran 1250 nima.</source>
        <translation>In the file %1 the text of the field %2 has a character that code page 1250 lacks.</translation>
    </message>
    <message>
        <source>V datoteki %1 se velikost mreže %2 ne ujema s številom lastnosti in zapisov.</source>
        <translation>In the file %1 the size of the grid %2 does not match the numbers of attributes and records.</translation>
    </message>
    <message>
        <source>V datoteki %1 vrstica %2 ni permutacija vrednosti.</source>
        <translation>In the file %1 the row %2 is not a permutation of the values.</translation>
    </message>
    <message>
        <source>V datoteki %1 celica %2 ne vsebuje oznake.</source>
        <translation>In the file %1 the cell %2 holds no mark.</translation>
    </message>
    <message>
        <source>V datoteki %1 se polje %2 ne ujema z ostalimi.</source>
        <translation>In the file %1 the field %2 does not agree with the others.</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Začne novo delo v vseh treh oknih</source>
        <translation>Starts new work in all three windows</translation>
    </message>
    <message>
        <source>&amp;Odpri ...</source>
        <translation>&amp;Open ...</translation>
    </message>
    <message>
        <source>Odpre shranjeno delo vseh treh oken</source>
        <translation>Opens saved work of all three windows</translation>
    </message>
    <message>
        <source>&amp;Shrani</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Shrani delo vseh treh oken v njegovo datoteko</source>
        <translation>Saves the work of all three windows to its file</translation>
    </message>
    <message>
        <source>Shrani &amp;kot ...</source>
        <translation>Save &amp;As ...</translation>
    </message>
    <message>
        <source>Shrani delo vseh treh oken v novo datoteko</source>
        <translation>Saves the work of all three windows to a new file</translation>
    </message>
    <message>
        <source>&amp;Nedavne datoteke</source>
        <translation>&amp;Recent files</translation>
    </message>
    <message>
        <source>&amp;Urejanje</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Razveljavi</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Prekliče zadnje dejanje tega okna</source>
        <translation>Undoes the last action of this window</translation>
    </message>
    <message>
        <source>&amp;Uveljavi znova</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Znova naredi preklicano dejanje tega okna</source>
        <translation>Redoes the undone action of this window</translation>
    </message>
    <message>
        <source>Delo ima neshranjene spremembe. Jih želite shraniti?</source>
        <translation>The work has unsaved changes. Do you want to save them?</translation>
    </message>
    <message>
        <source>Novo delo.</source>
        <translation>New work.</translation>
    </message>
    <message>
        <source>Odpri delo</source>
        <translation>Open work</translation>
    </message>
    <message>
        <source>Datoteka %1 ne obstaja.</source>
        <translation>The file %1 does not exist.</translation>
    </message>
    <message>
        <source>Delo je ostalo, kot je bilo.</source>
        <translation>The work is as it was.</translation>
    </message>
    <message>
        <source>Odprto: %1</source>
        <translation>Opened: %1</translation>
    </message>
    <message>
        <source>delo.logicgrid</source>
        <translation>work.logicgrid</translation>
    </message>
    <message>
        <source>Shrani delo kot</source>
        <translation>Save work as</translation>
    </message>
    <message>
        <source>datoteke ni mogoče ustvariti</source>
        <translation>the file cannot be created</translation>
    </message>
    <message>
        <source>datoteke ni mogoče zapisati do konca</source>
        <translation>the file cannot be written to the end</translation>
    </message>
    <message>
        <source>Dela ni bilo mogoče shraniti v %1: %2. Prejšnja datoteka je ostala, kot je bila.</source>
        <translation>The work could not be saved to %1: %2. The earlier file is as it was.</translation>
    </message>
    <message>
        <source>Shranjeno: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>Datoteka %1 ni delovna datoteka programa logicgrid: v vrstici %2 ni veljaven JSON.</source>
        <translation>The file %1 is not a logicgrid work file: line %2 is not valid JSON.</translation>
    </message>
    <message>
        <source>Datoteka %1 ni delovna datoteka programa logicgrid: v vrstici %2 je bajt 0.</source>
        <translation>The file %1 is not a logicgrid work file: line %2 holds a NUL byte.</translation>
    </message>
    <message>
        <source>Datoteka %1 ni delovna datoteka programa logicgrid: v vrstici %2 je gnezdenje pregloboko.</source>
        <translation>The file %1 is not a logicgrid work file: line %2 is nested too deep.</translation>
    </message>
    <message>
        <source>Datoteke %1 ni mogoče odpreti: simbolne povezave vodijo v krog (ali jih je preveč).</source>
        <translation>The file %1 cannot be opened: its symbolic links go round in a loop (or there are too many of them).</translation>
    </message>
    <message>
        <source>%1 je mapa, ne datoteka.</source>
        <translation>%1 is a folder, not a file.</translation>
    </message>
    <message>
        <source>%1 ni običajna datoteka (je naprava, cev ali vtičnica).</source>
        <translation>%1 is not a regular file (it is a device, a pipe or a socket).</translation>
    </message>
    <message>
        <source>Datoteke %1 ni dovoljeno brati.</source>
        <translation>You have no permission to read the file %1.</translation>
    </message>
    <message>
        <source>Datoteka %1 je prevelika za delovno datoteko (več kot %2 MiB).</source>
        <translation>The file %1 is too large for a work file (more than %2 MiB).</translation>
    </message>
    <message>
        <source>Datoteke %1 ni mogoče brati (%2).</source>
        <translation>The file %1 cannot be read (%2).</translation>
    </message>
    <message>
        <source>Datoteka %1 se je na disku spremenila, odkar jo je ta program odprl ali shranil. Jo želite prepisati?</source>
        <translation>The file %1 has changed on disk since this program opened or saved it. Do you want to overwrite it?</translation>
    </message>
    <message>
        <source>v mapi ni mogoče ustvariti nove datoteke, prepis na mestu pa bi datoteko ob prekinitvi pokvaril; shranite delo drugam</source>
        <translation>no new file can be created in the folder, and writing over the file in place would damage it if interrupted; save the work elsewhere</translation>
    </message>
</context>
<context>
    <name>ui::GridWindow</name>
    <message>
        <source>PRINT</source>
        <translation>PRINT</translation>
    </message>
    <message>
        <source>Natisne to okno</source>
        <translation>Prints this window</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SAVE</translation>
    </message>
    <message>
        <source>Ne naredi ničesar; shranjuje gumb »shrani«</source>
        <translation>Does nothing; the “save” button saves</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>povecava</source>
        <translation>zoom</translation>
    </message>
    <message>
        <source>vrstica %1 ne imenuje nobene celice mreže</source>
        <translation>line %1 names no cell of the grid</translation>
    </message>
    <message>
        <source>vrstica %1 imenuje celice: %2</source>
        <translation>line %1 names the cells: %2</translation>
    </message>
    <message>
        <source>Povečava mreže; »auto« prilagodi mrežo velikosti okna</source>
        <translation>Grid zoom; “auto” fits the grid to the window</translation>
    </message>
    <message>
        <source>&amp;Pogled</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Kode v glavah mreže</source>
        <translation>&amp;Codes in the grid headers</translation>
    </message>
    <message>
        <source>Glave mreže kažejo kode vrednosti z oznakami nad in ob mreži namesto oznak</source>
        <translation>The grid headers show the values&apos; codes, with the labels above and beside the grid, instead of the labels</translation>
    </message>
    <message>
        <source>SAVE ne shrani ničesar: delo shrani »Shrani« v meniju »Datoteka« glavnega okna (Ctrl+S), dokaz reševanja gumb »shrani« okna reševanja</source>
        <translation>SAVE saves nothing: the work is saved by “Save” in the main window’s “File” menu (Ctrl+S), the solving proof by the solving window’s “save” button</translation>
    </message>
</context>
<context>
    <name>ui::Help</name>
    <message>
        <source>Pomoč: %1</source>
        <translation>Help: %1</translation>
    </message>
    <message>
        <source>Logične mreže, uganke vrste »kdo ima zebro«: sestavljanje s številčenim dokazom vsakega sklepa, reševanje z miško in tisk.</source>
        <translation>Logic-grid puzzles of the “who owns the zebra” kind: composing with a numbered proof of every deduction, solving by mouse, and printing.</translation>
    </message>
    <message>
        <source>Licenca: GNU General Public License, različica 3 ali novejša (GPL-3.0-or-later).</source>
        <translation>Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>Program je prosto programje in je brez kakršnegakoli jamstva.</source>
        <translation>This is free software and comes with no warranty.</translation>
    </message>
    <message>
        <source>O programu %1</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>&amp;Pomoč</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Navodila za to okno</source>
        <translation>&amp;Guide to this window</translation>
    </message>
    <message>
        <source>Kaj naredi vsak gumb, polje in klik v tem oknu</source>
        <translation>What each button, field and click of this window does</translation>
    </message>
    <message>
        <source>&amp;O programu</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Različica programa in licenca</source>
        <translation>The program’s version and licence</translation>
    </message>
</context>
<context>
    <name>ui::Language</name>
    <message>
        <source>&amp;Jezik</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Napisi, menuji in pomoč v tem jeziku; izbira velja tudi ob naslednjem zagonu</source>
        <translation>Captions, menus and help in this language; the choice holds for the next start too</translation>
    </message>
    <message>
        <source>Slovenščina</source>
        <extracomment>Each language is named in its own words, in every language.</extracomment>
        <translation>Slovenščina</translation>
    </message>
    <message>
        <source>English</source>
        <extracomment>Each language is named in its own words, in every language.</extracomment>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>ui::LogicGridPanel</name>
    <message>
        <source>Oznake vrednosti v stolpcih mreže</source>
        <translation>Labels of the values in the grid’s columns</translation>
    </message>
    <message>
        <source>Oznake vrednosti v vrsticah mreže</source>
        <translation>Labels of the values in the grid’s rows</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Pritisni »zacni«</source>
        <translation>Press “start”</translation>
    </message>
</context>
<context>
    <name>ui::MainWindow</name>
    <message>
        <source>Program lentova</source>
        <translation>Lentov’s program</translation>
    </message>
    <message>
        <source>&amp;Datoteka</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Izhod</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Konča program</source>
        <translation>Ends the program</translation>
    </message>
    <message>
        <source>lastnosti</source>
        <translation>attributes</translation>
    </message>
    <message>
        <source>zapisi</source>
        <translation>records</translation>
    </message>
    <message>
        <source>dimenzije</source>
        <translation>dimensions</translation>
    </message>
    <message>
        <source>Prevzame števili lastnosti in zapisov ter pripravi tabele</source>
        <translation>Takes the numbers of attributes and records and sets up the tables</translation>
    </message>
    <message>
        <source>izpis</source>
        <translation>print</translation>
    </message>
    <message>
        <source>Natisne to okno</source>
        <translation>Prints this window</translation>
    </message>
    <message>
        <source>permutiraj</source>
        <translation>permute</translation>
    </message>
    <message>
        <source>Izžreba skriti vrstni red vrednosti in zapiše poročilo o rešitvi</source>
        <translation>Draws the hidden order of the values and writes the solution report</translation>
    </message>
    <message>
        <source>prenos</source>
        <translation>transfer</translation>
    </message>
    <message>
        <source>Doda dokaz in pogoje iz okna sestavljanja v dnevnik</source>
        <translation>Adds the proof and the conditions of the composing window to the log</translation>
    </message>
    <message>
        <source>shrani</source>
        <translation>save</translation>
    </message>
    <message>
        <source>Shrani dnevnik v datoteko iz polja zgoraj desno</source>
        <translation>Saves the log to the file named in the field at the top right</translation>
    </message>
    <message>
        <source>resevanje</source>
        <translation>solving</translation>
    </message>
    <message>
        <source>Odpre tabelo oznak za vpis oznak uganke, ki jo boste reševali</source>
        <translation>Opens the label table for typing the labels of a puzzle to solve</translation>
    </message>
    <message>
        <source>XY</source>
        <translation>XY</translation>
    </message>
    <message>
        <source>Napolni tabelo oznak s splošnimi oznakami</source>
        <translation>Fills the label table with generic labels</translation>
    </message>
    <message>
        <source>Lastnosti...</source>
        <translation>Attributes...</translation>
    </message>
    <message>
        <source>Poimenuje lastnosti in urejenim lastnostim da števila vrednosti (razveljavi se v oknu sestavljanja)</source>
        <translation>Names the attributes and gives the ordered ones numbers for their values (undone in the composer&apos;s window)</translation>
    </message>
    <message>
        <source>Tabela vrednosti: vsaka vrstica je en zapis skrite rešitve</source>
        <translation>Value table: each row is one record of the hidden solution</translation>
    </message>
    <message>
        <source>Oznake vrednosti, pod katerimi jih kažeta sestavljanje in reševanje</source>
        <translation>Labels under which composing and solving show the values</translation>
    </message>
    <message>
        <source>Skriti vrstni red vrednosti vsake lastnosti</source>
        <translation>The hidden order of each attribute’s values</translation>
    </message>
    <message>
        <source>Dnevnik: poročilo o rešitvi in preneseni dokaz</source>
        <translation>Log: the solution report and the transferred proof</translation>
    </message>
    <message>
        <source>Število lastnosti (2 do 7)</source>
        <translation>Number of attributes (2 to 7)</translation>
    </message>
    <message>
        <source>Število zapisov, vrednosti vsake lastnosti (1 do 9)</source>
        <translation>Number of records, the values of each attribute (1 to 9)</translation>
    </message>
    <message>
        <source>Datoteka, v katero »shrani« zapiše poročilo</source>
        <translation>File that “save” writes the report to</translation>
    </message>
    <message>
        <source>Število izpeljav s pravilom komplementa</source>
        <translation>Number of deductions by the complement rule</translation>
    </message>
    <message>
        <source>Shrani dnevnik</source>
        <translation>Save the report</translation>
    </message>
    <message>
        <source>Besedilo (*.txt);;Vse datoteke (*)</source>
        <translation>Text (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Pot %1 ima znake, ki jih polje za pot ne sprejme.</source>
        <translation>The path %1 has characters that the path field does not take.</translation>
    </message>
</context>
<context>
    <name>ui::SheetCommands</name>
    <message>
        <source>Izvozi &amp;uganko (PDF)...</source>
        <translation>Export &amp;puzzle (PDF)...</translation>
    </message>
    <message>
        <source>Izvozi &amp;rešitev (PDF)...</source>
        <translation>Export &amp;solution (PDF)...</translation>
    </message>
    <message>
        <source>Predogled uganke...</source>
        <translation>Preview puzzle...</translation>
    </message>
    <message>
        <source>Predogled rešitve...</source>
        <translation>Preview solution...</translation>
    </message>
    <message>
        <source>Natisni uganko</source>
        <translation>Print puzzle</translation>
    </message>
    <message>
        <source>Natisni rešitev</source>
        <translation>Print solution</translation>
    </message>
    <message>
        <source>Uganka še nima mreže: najprej pritisni »zacni« v oknu sestavljanje.</source>
        <translation>The puzzle has no grid yet: first press “start” in the composing window.</translation>
    </message>
    <message>
        <source>Rešitve še ni: najprej pritisni »permutiraj« v glavnem oknu.</source>
        <translation>There is no solution yet: first press “permute” in the main window.</translation>
    </message>
    <message>
        <source>Naslov</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Naslov uganke na listu:</source>
        <translation>The puzzle’s title on the sheet:</translation>
    </message>
    <message>
        <source>Izvozi uganko (PDF)</source>
        <translation>Export puzzle (PDF)</translation>
    </message>
    <message>
        <source>Izvozi rešitev (PDF)</source>
        <translation>Export solution (PDF)</translation>
    </message>
    <message>
        <source>Dokumenti PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>uganka.pdf</source>
        <translation>puzzle.pdf</translation>
    </message>
    <message>
        <source>resitev.pdf</source>
        <translation>solution.pdf</translation>
    </message>
    <message>
        <source>Izvoz ni uspel: datoteke %1 ni mogoče zapisati (%2). Če je datoteka že obstajala, je ostala nespremenjena.</source>
        <translation>Export failed: the file %1 cannot be written (%2). If the file existed already, it is unchanged.</translation>
    </message>
    <message>
        <source>Uganka je izvožena v %1.</source>
        <translation>The puzzle is exported to %1.</translation>
    </message>
    <message>
        <source>Rešitev je izvožena v %1.</source>
        <translation>The solution is exported to %1.</translation>
    </message>
    <message>
        <source>Uganka</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>Predogled uganke</source>
        <translation>Puzzle preview</translation>
    </message>
    <message>
        <source>Predogled rešitve</source>
        <translation>Solution preview</translation>
    </message>
    <message>
        <source>Tiskanje ni mogoče: ni privzetega tiskalnika.</source>
        <translation>Cannot print: there is no default printer.</translation>
    </message>
    <message>
        <source>Tiskanje ni uspelo: tiskalnik je zavrnil nalogo.</source>
        <translation>Printing failed: the printer refused the job.</translation>
    </message>
    <message>
        <source>List je poslan v tisk.</source>
        <translation>The sheet has been sent to the printer.</translation>
    </message>
    <message>
        <source>Zapiše list z uganko v datoteko PDF</source>
        <translation>Writes the puzzle sheet to a PDF file</translation>
    </message>
    <message>
        <source>Zapiše list z rešitvijo in dokazom v datoteko PDF</source>
        <translation>Writes the solution sheet, with the proof, to a PDF file</translation>
    </message>
    <message>
        <source>Pokaže list z uganko, kot bo natisnjen</source>
        <translation>Shows the puzzle sheet as it will print</translation>
    </message>
    <message>
        <source>Pokaže list z rešitvijo, kot bo natisnjen</source>
        <translation>Shows the solution sheet as it will print</translation>
    </message>
    <message>
        <source>Natisne list z uganko na privzetem tiskalniku</source>
        <translation>Prints the puzzle sheet on the default printer</translation>
    </message>
    <message>
        <source>Natisne list z rešitvijo na privzetem tiskalniku</source>
        <translation>Prints the solution sheet on the default printer</translation>
    </message>
    <message>
        <source>Rešitev z dokazom</source>
        <translation>Solution with the proof</translation>
    </message>
    <message>
        <source>Ali list z rešitvijo vsebuje tudi dokaz sestavljalca</source>
        <translation>Whether the solution sheet also holds the author&apos;s proof</translation>
    </message>
    <message>
        <source>List z uganko nima nobenega pogoja, zato uganke z njim ni mogoče rešiti: najprej izberi pogoje v oknu sestavljanje.</source>
        <translation>The puzzle sheet has no condition, so the puzzle cannot be solved from it: first pick the clues in the composing window.</translation>
    </message>
    <message>
        <source>%1-resitev.pdf</source>
        <translation>%1-solution.pdf</translation>
    </message>
</context>
<context>
    <name>ui::SolverTools</name>
    <message>
        <source>običajno</source>
        <translation>plain</translation>
    </message>
    <message>
        <source>dano NE</source>
        <translation>given NO</translation>
    </message>
    <message>
        <source>dano DA</source>
        <translation>given YES</translation>
    </message>
    <message>
        <source>predp. NE</source>
        <translation>assume NO</translation>
    </message>
    <message>
        <source>predp. DA</source>
        <translation>assume YES</translation>
    </message>
    <message>
        <source>komplement</source>
        <translation>complement</translation>
    </message>
    <message>
        <source>prehodni vpis</source>
        <translation>transitive entry</translation>
    </message>
    <message>
        <source>orodje (klik na mrežo):</source>
        <translation>tool (click on the grid):</translation>
    </message>
    <message>
        <source>Klik, kot je: levi klik preveri da-pogoj, Ctrl, Alt in Shift izberejo potezo (tipka %1)</source>
        <translation>Clicks as they are: a left click tries the yes condition, Ctrl, Alt and Shift choose the move (key %1)</translation>
    </message>
    <message>
        <source>Levi klik vpiše dani NE (kot Ctrl + levi klik; tipka %1)</source>
        <translation>A left click writes a given NO (as Ctrl + left click; key %1)</translation>
    </message>
    <message>
        <source>Levi klik vpiše dani DA (kot Alt + levi klik; tipka %1)</source>
        <translation>A left click writes a given YES (as Alt + left click; key %1)</translation>
    </message>
    <message>
        <source>Klik predpostavi NE (kot Ctrl + desni klik; tipka %1)</source>
        <translation>A click assumes NO (as Ctrl + right click; key %1)</translation>
    </message>
    <message>
        <source>Klik predpostavi DA (kot Alt + desni klik; tipka %1)</source>
        <translation>A click assumes YES (as Alt + right click; key %1)</translation>
    </message>
    <message>
        <source>Klik uporabi pravilo komplementa (kot Shift + levi klik; tipka %1)</source>
        <translation>A click applies the complement rule (as Shift + left click; key %1)</translation>
    </message>
    <message>
        <source>Klika na dve označeni celici naredita prehodni vpis (kot Shift + desni klik; tipka %1)</source>
        <translation>Clicks on two marked cells make a transitive entry (as Shift + right click; key %1)</translation>
    </message>
</context>
<context>
    <name>ui::SolverWindow</name>
    <message>
        <source>resevanje</source>
        <translation>solving</translation>
    </message>
    <message>
        <source>lastnosti</source>
        <translation>attributes</translation>
    </message>
    <message>
        <source>zapisi</source>
        <translation>records</translation>
    </message>
    <message>
        <source>zacni</source>
        <translation>start</translation>
    </message>
    <message>
        <source>Začne reševati uganko iz glavnega okna na prazni mreži</source>
        <translation>Starts solving the puzzle of the main window on an empty grid</translation>
    </message>
    <message>
        <source>prenos</source>
        <translation>transfer</translation>
    </message>
    <message>
        <source>Prenese mrežo iz okna sestavljanja: po »prik. NE-DA« so to namigi</source>
        <translation>Copies the grid of the composing window: after “show NO-YES” these are the clues</translation>
    </message>
    <message>
        <source>Protislovje: »PROTIS.«, ko ga preverjanje najde, sicer »NEPROT.«</source>
        <translation>Contradiction: “PROTIS.” when the check finds one, else “NEPROT.”</translation>
    </message>
    <message>
        <source>Nivo predpostavke: koliko predpostavk je odprtih</source>
        <translation>Assumption level: how many assumptions are open</translation>
    </message>
    <message>
        <source>obnovi</source>
        <translation>restore</translation>
    </message>
    <message>
        <source>Pobriše oznake opuščenih predpostavk</source>
        <translation>Clears the marks of abandoned assumptions</translation>
    </message>
    <message>
        <source>Prehodni vpis: prva celica, izbrana s Shift in desnim gumbom</source>
        <translation>Transitive entry: the first cell, picked with Shift and the right button</translation>
    </message>
    <message>
        <source>shrani</source>
        <translation>save</translation>
    </message>
    <message>
        <source>Doda seznam rešitve in shrani dokaz v datoteko iz polja zgoraj</source>
        <translation>Adds the solution listing and saves the proof to the file named above</translation>
    </message>
    <message>
        <source>Ctrl ali Alt z levim gumbom: dano NE ali DA; z desnim: predpostavka. Shift z levim: komplement; levi: da-pogoj; Shift z desnim: prehodni vpis</source>
        <translation>Ctrl or Alt with the left button: given NO or YES; with the right: an assumption. Shift with the left: complement; left: yes condition; Shift with the right: transitive entry</translation>
    </message>
    <message>
        <source>Dokaz reševanja, korak za korakom</source>
        <translation>Proof of the solving, step by step</translation>
    </message>
    <message>
        <source>Pomožna mreža reševanja</source>
        <translation>Helper grid of the solver</translation>
    </message>
    <message>
        <source>namig</source>
        <translation>hint</translation>
    </message>
    <message>
        <source>Naslednja poteza, ki jo pravila odločijo iz oznak na mreži</source>
        <translation>The next move that the rules decide from the marks on the grid</translation>
    </message>
    <message>
        <source>preveri</source>
        <translation>check</translation>
    </message>
    <message>
        <source>Koliko oznak na mreži je napačnih glede na prenesene namige</source>
        <translation>How many marks on the grid are wrong for the transferred clues</translation>
    </message>
    <message>
        <source>namig: reševanje še ni začeto (zacni)</source>
        <translation>hint: solving has not started yet (start)</translation>
    </message>
    <message>
        <source>namig: nobeno pravilo ne odloči nobene celice iz oznak na mreži</source>
        <translation>hint: no rule decides any cell from the marks on the grid</translation>
    </message>
    <message>
        <source>namig: nobena poteza pravil ne sledi iz pravilnih oznak na mreži</source>
        <translation>hint: no move of the rules follows from the right marks on the grid</translation>
    </message>
    <message>
        <source>; predpostavka v %1 pusti najmanj možnosti (odprtih celic v njeni vrstici ali stolpcu bloka: %2)</source>
        <translation>; an assumption in %1 leaves the fewest choices (open cells in its row or column of the block: %2)</translation>
    </message>
    <message>
        <source>izločitev: v vrstici ali stolpcu bloka je DA v %1</source>
        <translation>elimination: the block’s row or column has YES in %1</translation>
    </message>
    <message>
        <source>da-pogoj: druge celice vrstice ali stolpca bloka so NE (%1)</source>
        <translation>yes condition: the other cells of the block’s row or column are NO (%1)</translation>
    </message>
    <message>
        <source>komplement: nobena vrednost tretje lastnosti ne gre z obema (%1)</source>
        <translation>complement: no value of a third attribute goes with both (%1)</translation>
    </message>
    <message>
        <source>prehodni vpis iz %1 in %2</source>
        <translation>transitive entry from %1 and %2</translation>
    </message>
    <message>
        <source>levi klik na %1</source>
        <translation>left click on %1</translation>
    </message>
    <message>
        <source>Shift + levi klik na %1</source>
        <translation>Shift + left click on %1</translation>
    </message>
    <message>
        <source>Shift + desni klik na %1 (prva celica %2 je že izbrana)</source>
        <translation>Shift + right click on %1 (the first cell %2 is picked already)</translation>
    </message>
    <message>
        <source>Shift + desni klik na %1, nato na %2</source>
        <translation>Shift + right click on %1, then on %2</translation>
    </message>
    <message>
        <source>Shift + desni klik na %1 (konča čakajoči vpis iz %2), še enkrat na %1, nato na %3</source>
        <translation>Shift + right click on %1 (ends the waiting entry from %2), once more on %1, then on %3</translation>
    </message>
    <message>
        <source>namig: %1 v %2 – %3; poteza: %4</source>
        <translation>hint: %1 in %2 – %3; move: %4</translation>
    </message>
    <message>
        <source> (preneseni namigi nimajo rešitve, zato namig oznak ne preverja)</source>
        <translation> (the transferred clues have no solution, so the hint does not check the marks)</translation>
    </message>
    <message>
        <source>preveri: reševanje še ni začeto (zacni)</source>
        <translation>check: solving has not started yet (start)</translation>
    </message>
    <message>
        <source>; namigi niso preneseni (prenos), zato so napačne le oznake, ki jih nima nobena rešitev</source>
        <translation>; the clues are not transferred (transfer), so only marks that no solution has are wrong</translation>
    </message>
    <message>
        <source>; preneseni namigi nimajo rešitve</source>
        <translation>; the transferred clues have no solution</translation>
    </message>
    <message>
        <source>; preneseni namigi dopuščajo več rešitev</source>
        <translation>; the transferred clues allow more solutions</translation>
    </message>
    <message>
        <source>; napačne oznake so označene na mreži</source>
        <translation>; the wrong marks are marked on the grid</translation>
    </message>
    <message>
        <source>; še enkrat preveri pokaže, katere so</source>
        <translation>; check once more shows which they are</translation>
    </message>
    <message>
        <source>Število lastnosti, ki jih je vzel »zacni«</source>
        <translation>Number of attributes that “start” took</translation>
    </message>
    <message>
        <source>Število zapisov, ki jih je vzel »zacni«</source>
        <translation>Number of records that “start” took</translation>
    </message>
    <message>
        <source>nivo</source>
        <translation>level</translation>
    </message>
    <message>
        <source>stolpec</source>
        <translation>column</translation>
    </message>
    <message>
        <source>Stolpec prve celice zadnjega prehodnega vpisa</source>
        <translation>Column of the first cell of the last transitive entry</translation>
    </message>
    <message>
        <source>Datoteka, v katero »shrani« zapiše rešitev</source>
        <translation>File that “save” writes the solution to</translation>
    </message>
    <message>
        <source>preveri: %1; %2, %3</source>
        <translation>check: %1; %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n napačnih oznak</source>
        <translation>
            <numerusform>%n wrong mark</numerusform>
            <numerusform>%n wrong marks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n odločenih celic</source>
        <translation>
            <numerusform>%n cell decided</numerusform>
            <numerusform>%n cells decided</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n odprtih</source>
        <translation>
            <numerusform>%n open</numerusform>
            <numerusform>%n open</numerusform>
        </translation>
    </message>
    <message>
        <source>namig: poteze dajo le oznake umaknjene predpostavke; najprej pritisni »obnovi«</source>
        <translation>hint: only the marks of a withdrawn assumption give a move; first press “restore”</translation>
    </message>
    <message>
        <source>Rešeno: vse celice so odločene brez protislovja.</source>
        <translation>Solved: every cell is decided without a contradiction.</translation>
    </message>
    <message>
        <source>Čas: %1, %2.</source>
        <translation>Time: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n namigov</source>
        <translation>
            <numerusform>%n hint</numerusform>
            <numerusform>%n hints</numerusform>
        </translation>
    </message>
    <message>
        <source>namig: rešeno, vse celice so odločene brez protislovja</source>
        <translation>hint: solved, every cell is decided without a contradiction</translation>
    </message>
    <message>
        <source>preveri: rešeno; %1; %2, %3</source>
        <translation>check: solved; %1; %2, %3</translation>
    </message>
    <message>
        <source>Pogoji uganke: klik pokaže celice pogoja na mreži, kljukica ga odkljuka kot porabljenega</source>
        <translation>The puzzle's clues: a click shows a clue's cells on the grid, a tick marks it as used</translation>
    </message>
    <message>
        <source>pogoj %1 imenuje celice: %2</source>
        <translation>clue %1 names the cells: %2</translation>
    </message>
    <message>
        <source>Alt + levi klik na %1 (dano DA)</source>
        <translation>Alt + left click on %1 (given YES)</translation>
    </message>
    <message>
        <source>Ctrl + levi klik na %1 (dano NE)</source>
        <translation>Ctrl + left click on %1 (given NO)</translation>
    </message>
    <message>
        <source>obnovi: oznake opuščenih predpostavk so pobrisane</source>
        <translation>restore: the marks of abandoned assumptions are cleared</translation>
    </message>
    <message>
        <source>prekliči vpis</source>
        <translation>cancel entry</translation>
    </message>
    <message>
        <source>prehodni vpis preklican</source>
        <translation>transitive entry cancelled</translation>
    </message>
    <message>
        <source>Opusti čakajoči prehodni vpis (Esc)</source>
        <translation>Gives up the waiting transitive entry (Esc)</translation>
    </message>
    <message>
        <source>uporabi namig</source>
        <translation>apply hint</translation>
    </message>
    <message>
        <source>Naredi potezo namiga na mreži (en korak razveljavitve)</source>
        <translation>Makes the hint’s move on the grid (one undo step)</translation>
    </message>
    <message>
        <source>uporabi pravilo</source>
        <translation>apply rule</translation>
    </message>
    <message>
        <source>Naredi vse zaporedne poteze pravila naslednjega namiga (en korak razveljavitve)</source>
        <translation>Makes every next move of the next hint’s rule (one undo step)</translation>
    </message>
    <message>
        <source>uporabljen namig: %1 v %2 – %3</source>
        <translation>hint applied: %1 in %2 – %3</translation>
    </message>
    <message>
        <source>uporabljeno pravilo %1: %2, prvi %3 v %4</source>
        <translation>rule applied, %1: %2, the first %3 in %4</translation>
    </message>
    <message numerus="yes">
        <source>%n korakov</source>
        <translation>
            <numerusform>%n step</numerusform>
            <numerusform>%n steps</numerusform>
        </translation>
    </message>
    <message>
        <source>izločitev</source>
        <translation>elimination</translation>
    </message>
    <message>
        <source>da-pogoj</source>
        <translation>yes condition</translation>
    </message>
    <message>
        <source>komplement</source>
        <translation>complement</translation>
    </message>
    <message>
        <source>prehodni vpis</source>
        <translation>transitive entry</translation>
    </message>
</context>
<context>
    <name>ui::StatusTexts</name>
    <message>
        <source>Okno se odpre, ko v glavnem oknu nastavite velikost z gumbom »dimenzije«.</source>
        <translation>The window opens once you set the size with “dimensions” in the main window.</translation>
    </message>
    <message>
        <source>Spust ni bil na nobeni celici.</source>
        <translation>The release was on no cell.</translation>
    </message>
    <message>
        <source>Ta celica ni del mreže (glava ali zunaj trikotnika).</source>
        <translation>This cell is not part of the grid (a header or outside the triangle).</translation>
    </message>
    <message>
        <source>Pogoj %1 dodan v vrstico.</source>
        <translation>Condition %1 added to the line.</translation>
    </message>
    <message>
        <source>Celica %1 ni pogoj, ki bi ga bilo mogoče izpisati.</source>
        <translation>Cell %1 is not a clue that can be listed.</translation>
    </message>
    <message>
        <source>Uganka ima s temi pogoji že eno samo rešitev; »predlagaj« ne doda ničesar, %1.</source>
        <translation>These conditions already leave the puzzle one solution; “suggest” adds nothing, %1.</translation>
    </message>
    <message>
        <source>Vse celice so že odločene; »prik. NE-DA« izpiše pogoje.</source>
        <translation>Every cell is decided already; “show NO-YES” lists the conditions.</translation>
    </message>
    <message>
        <source>Celica %1 je že odločena (%2).</source>
        <translation>Cell %1 is decided already (%2).</translation>
    </message>
    <message>
        <source>Vse celice so odločene.</source>
        <translation>Every cell is decided.</translation>
    </message>
    <message>
        <source>Pravilo komplementa za %1 ne velja.</source>
        <translation>The complement rule does not hold for %1.</translation>
    </message>
    <message>
        <source>Da-pogoj za %1 ni izpolnjen: v vrstici ali stolpcu bloka še ni dovolj oznak NE.</source>
        <translation>The yes condition for %1 is not met: the block’s row or column does not have enough NO marks yet.</translation>
    </message>
    <message>
        <source>Poteza na %1 ne velja.</source>
        <translation>The move on %1 does not apply.</translation>
    </message>
    <message>
        <source>Ta klik ne pomeni nobene poteze; izberite orodje ali držite Ctrl, Alt ali Shift.</source>
        <translation>This click makes no move; choose a tool or hold Ctrl, Alt or Shift.</translation>
    </message>
    <message>
        <source>Predpostavk je že %1; najprej obnovite ali razrešite protislovje.</source>
        <translation>There are %1 assumptions already; first restore or resolve the contradiction.</translation>
    </message>
    <message>
        <source>Vpisano %1 v %2.</source>
        <translation>Wrote %1 in %2.</translation>
    </message>
    <message>
        <source>Nivo predpostavke %1.</source>
        <translation>Assumption level %1.</translation>
    </message>
    <message>
        <source>Prehodni vpis: prva celica %1, izberite drugo.</source>
        <translation>Transitive entry: first cell %1, pick the second.</translation>
    </message>
    <message>
        <source>Prehodni vpis je vpisal oznako.</source>
        <translation>The transitive entry wrote a mark.</translation>
    </message>
    <message>
        <source>Prehodni vpis iz teh dveh celic ne da ničesar.</source>
        <translation>A transitive entry from these two cells gives nothing.</translation>
    </message>
    <message>
        <source>Prehodni vpis se začne na celici z oznako NE ali DA.</source>
        <translation>A transitive entry starts on a cell marked NO or YES.</translation>
    </message>
    <message>
        <source>Protislovje: zadnja predpostavka je preklicana, nivo je zdaj %1.</source>
        <translation>Contradiction: the last assumption is undone, the level is now %1.</translation>
    </message>
    <message>
        <source>Protislovje brez predpostavke: oznake si nasprotujejo.</source>
        <translation>Contradiction without an assumption: the marks contradict each other.</translation>
    </message>
    <message>
        <source>Rešeno: vse celice so odločene brez protislovja.</source>
        <translation>Solved: every cell is decided without a contradiction.</translation>
    </message>
    <message>
        <source>Pogoji so taki, kot jih je pustil »prik. NE-DA«.</source>
        <translation>The clues are as “show NO-YES” left them.</translation>
    </message>
    <message>
        <source>Sestavljanje še ni pognalo »prik. NE-DA«: prenesena je mreža, kot je zdaj, z vsemi izpeljanimi oznakami.</source>
        <translation>Composing has not run “show NO-YES” yet: the grid is transferred as it is, with every derived mark.</translation>
    </message>
    <message>
        <source>»prik. NE-DA« potrebuje mrežo: najprej »zacni«.</source>
        <translation>“show NO-YES” needs a grid: press “start” first.</translation>
    </message>
    <message>
        <source>Za izpis ostaja pogojev: %1. »nova vrstica« začne nov pogoj, klik na pogoj ga doda vanj.</source>
        <translation>Clues left to list: %1. “new line” starts a new condition; a click on a clue adds it to the condition.</translation>
    </message>
    <message>
        <source>»predlagaj« je preklican; mreža je ostala, kot je bila.</source>
        <translation>“suggest” was cancelled; the grid is as it was.</translation>
    </message>
    <message>
        <source>Pogoji se že izpisujejo; novo sestavo začne »zacni«.</source>
        <translation>The conditions are being listed; “start” begins a new composition.</translation>
    </message>
    <message>
        <source>»predlagaj« potrebuje mrežo s skrito rešitvijo: najprej »zacni«.</source>
        <translation>“suggest” needs a grid with a hidden solution: press “start” first.</translation>
    </message>
    <message numerus="yes">
        <source>%n lastnosti</source>
        <translation>
            <numerusform>%n attribute</numerusform>
            <numerusform>%n attributes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zapisov</source>
        <translation>
            <numerusform>%n record</numerusform>
            <numerusform>%n records</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>odprtih je še %n celic</source>
        <translation>
            <numerusform>%n cell is still open</numerusform>
            <numerusform>%n cells are still open</numerusform>
        </translation>
    </message>
    <message>
        <source>Mreža: %1, %2.</source>
        <translation>Grid: %1, %2.</translation>
    </message>
    <message>
        <source>Lastnosti: vneseno %1, uporabljeno %2 (2 do 7); zapisi: vneseno %3, uporabljeno %4 (1 do 9).</source>
        <translation>Attributes: entered %1, used %2 (2 to 7); records: entered %3, used %4 (1 to 9).</translation>
    </message>
    <message>
        <source>Začeto: %1, %2.</source>
        <translation>Started: %1, %2.</translation>
    </message>
    <message>
        <source>Začeto: %1, %2 (v glavnem oknu: %3, %4).</source>
        <translation>Started: %1, %2 (in the main window: %3, %4).</translation>
    </message>
    <message>
        <source>Izbrano %1 %2: %3, %4.</source>
        <translation>Picked %1 %2: %3, %4.</translation>
    </message>
    <message numerus="yes">
        <source>odločenih %n celic</source>
        <translation>
            <numerusform>%n cell decided</numerusform>
            <numerusform>%n cells decided</numerusform>
        </translation>
    </message>
    <message>
        <source>»prik. NE-DA« izpiše pogoje, ko so vse celice odločene; %1.</source>
        <translation>“show NO-YES” lists the conditions once every cell is decided; %1.</translation>
    </message>
    <message numerus="yes">
        <source>»predlagaj« je izbral %n pogojev. Vse celice so odločene.</source>
        <translation>
            <numerusform>“suggest” picked %n clue. Every cell is decided.</numerusform>
            <numerusform>“suggest” picked %n clues. Every cell is decided.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>»predlagaj« je izbral %n pogojev; %1.</source>
        <translation>
            <numerusform>“suggest” picked %n clue; %1.</numerusform>
            <numerusform>“suggest” picked %n clues; %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vpisanih %n oznak.</source>
        <translation>
            <numerusform>Wrote %n mark.</numerusform>
            <numerusform>Wrote %n marks.</numerusform>
        </translation>
    </message>
    <message>
        <source>Preneseno: %1 in %2.</source>
        <translation>Transferred %1 and %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n pogojev NE</source>
        <translation>
            <numerusform>%n NO clue</numerusform>
            <numerusform>%n NO clues</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pogojev DA</source>
        <translation>
            <numerusform>%n YES clue</numerusform>
            <numerusform>%n YES clues</numerusform>
        </translation>
    </message>
    <message>
        <source>Zapisanih pogojev, ki jih mreža ne kaže: %1; namig in preveri jih upoštevata.</source>
        <translation>Written conditions that the grid does not show: %1; hint and check take them into account.</translation>
    </message>
    <message numerus="yes">
        <source>»predlagaj« je dodal %n pogojev; uganka je rešljiva brez ugibanja, težavnost %1.</source>
        <translation>
            <numerusform>“suggest” added %n clue; the puzzle is solved without guessing, difficulty %1.</numerusform>
            <numerusform>“suggest” added %n clues; the puzzle is solved without guessing, difficulty %1.</numerusform>
        </translation>
    </message>
</context>
</TS>
