<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>Engine</name>
        <message>
            <source>The printer's scale must lie between 90 and 110 %.</source>
            <translation>Skala drukarki musi wynosić od 90 do 110 %.</translation>
        </message>
        <message>
            <source>A printer offset must lie within 1 inch (2.54 cm) either way.</source>
            <translation>Przesunięcie drukarki może wynosić najwyżej 1 cal (2,54 cm) w każdą stronę.</translation>
        </message>
        <message>
            <source>Unexpected Error occurred... 
Please close and re-open the application and try again!</source>
            <translation>Wystąpił nieoczekiwany błąd... 
Zamknij i ponownie otwórz aplikację, a następnie spróbuj jeszcze raz!</translation>
        </message>
        <message>
            <source>The file paperstock.lay containing the layouts could not be opened. 
You may need to reinstall the application to correct this problem.
You can look at our support web site for other solutions.</source>
            <translation>Nie można otworzyć pliku paperstock.lay z układami. 
Aby rozwiązać ten problem, może być konieczna ponowna instalacja aplikacji.
Inne rozwiązania znajdziesz na naszej stronie pomocy technicznej.</translation>
        </message>
        <message>
            <source>The file paperstock.lay containing the layouts is corrupted. 
You may need to reinstall the application to correct this problem.
You can look at our support web site for other solutions.</source>
            <translation>Plik paperstock.lay z układami jest uszkodzony. 
Aby rozwiązać ten problem, może być konieczna ponowna instalacja aplikacji.
Inne rozwiązania znajdziesz na naszej stronie pomocy technicznej.</translation>
        </message>
        <message>
            <source>File paperstock.lay could not be opened. 
If it is opened by another application, please close it.</source>
            <translation>Nie można otworzyć pliku paperstock.lay. 
Jeśli jest otwarty w innej aplikacji, zamknij go.</translation>
        </message>
        <message>
            <source>Please select a print sheet layout to delete.</source>
            <translation>Wybierz układ arkusza do usunięcia.</translation>
        </message>
        <message>
            <source>All layouts cannot be deleted! 
At lease one layout should be present.</source>
            <translation>Nie można usunąć wszystkich układów! 
Musi pozostać co najmniej jeden układ.</translation>
        </message>
        <message>
            <source>Select this option if your card has content in both sides,
and your printer supports 2-sided (duplex) printing.

If your printer does not support 2-sided (duplex) printing 
you can print front-side and then
turn the print-sheet over and print the back side. </source>
            <translation>Wybierz tę opcję, jeśli karta ma treść po obu stronach,
a drukarka obsługuje druk dwustronny (dupleks).

Jeśli drukarka nie obsługuje druku dwustronnego (dupleks), 
możesz wydrukować przód, a następnie
odwrócić arkusz i wydrukować tył. </translation>
        </message>
        <message>
            <source>If you don't see your paper stock select a similar layout and click Add or Edit. Buy Business Card papers from office stores like Staples, Office Depot etc.</source>
            <translation>Jeśli nie widzisz swojego papieru, wybierz podobny układ i kliknij Dodaj lub Edytuj. Papier na wizytówki kupisz w sklepach z artykułami biurowymi.</translation>
        </message>
        <message>
            <source>For standard vertical cards, use 'Landscape' setting from 'File-&gt;Print Setup' menu for printing and print-preview.</source>
            <translation>Dla standardowych kart pionowych użyj ustawienia „Pozioma” z menu „Plik-&gt;Ustawienia wydruku” do drukowania i podglądu wydruku.</translation>
        </message>
        <message>
            <source>Please adjust card layout according to your paper size.</source>
            <translation>Dostosuj układ kart do rozmiaru papieru.</translation>
        </message>
        <message>
            <source>[TIP: 1 inch = 2.54 cm
Go to Tools/Option menu to see in cm]</source>
            <translation>[WSKAZÓWKA: 1 cal = 2,54 cm
Menu Narzędzia/Opcje pozwala wybrać cm]</translation>
        </message>
        <message>
            <source>Please enter data in all boxes</source>
            <translation>Wypełnij wszystkie pola</translation>
        </message>
        <message>
            <source>Please enter an integer.</source>
            <translation>Wpisz liczbę całkowitą.</translation>
        </message>
        <message>
            <source>Please enter a number.</source>
            <translation>Wpisz liczbę.</translation>
        </message>
        <message>
            <source>Layouts made for the design's card: </source>
            <translation>Układy dla karty tego projektu: </translation>
        </message>
        <message>
            <source>No layout is made for a card of the design's size.</source>
            <translation>Żaden układ nie jest przeznaczony dla karty o rozmiarze tego projektu.</translation>
        </message>
        <message>
            <source>Print this sheet with the calibration in use, then measure it.
Horizontal offset: measure from the paper's left edge to the centre of a left cross-hair. It should be 1 inch (2.54 cm); add the difference (1 inch minus what you measured) to the horizontal offset.
Vertical offset: the same from the paper's top edge to a top cross-hair.
Scale: measure between the centres of the two top cross-hairs. It should be %1 inches (%2 cm); multiply the scale by that length divided by what you measured.
The grey outlines are the cells of the chosen layout: once calibrated, they meet the cards of your stock.</source>
            <translation>Wydrukuj ten arkusz z bieżącą kalibracją, a następnie go zmierz.
Przesunięcie poziome: zmierz odległość od lewej krawędzi papieru do środka lewego krzyżyka. Powinna wynosić 1 cal (2,54 cm); dodaj różnicę (1 cal minus zmierzona wartość) do przesunięcia poziomego.
Przesunięcie pionowe: tak samo od górnej krawędzi papieru do górnego krzyżyka.
Skala: zmierz odległość między środkami dwóch górnych krzyżyków. Powinna wynosić %1 cala (%2 cm); pomnóż skalę przez tę długość podzieloną przez zmierzoną wartość.
Szare obrysy to komórki wybranego układu: po kalibracji pokrywają się z kartami papieru.</translation>
        </message>
        <message>
            <source>Print the two pages on one sheet, front and back, the way you print your cards. Hold the sheet against the light: each numbered cross on the front should lie behind the cross of the same number on the back.
Looking at the back, measure how far its crosses lie from the front's, and enter the correction as the back side's horizontal and vertical offset under Printer calibration: a positive value moves the back's printing to the right and down, as seen on the back.</source>
            <translation>Wydrukuj obie strony na jednym arkuszu, przód i tył, tak jak drukujesz karty. Spójrz na arkusz pod światło: każdy numerowany krzyżyk z przodu powinien leżeć za krzyżykiem o tym samym numerze z tyłu.
Patrząc na tył, zmierz, jak daleko jego krzyżyki leżą od krzyżyków przodu, i wpisz poprawkę jako przesunięcie poziome i pionowe tyłu w sekcji Kalibracja drukarki: wartość dodatnia przesuwa wydruk tyłu w prawo i w dół, patrząc od tyłu.</translation>
        </message>
    </context>
    <context>
        <name>quillon::CCalibrationBox</name>
        <message>
            <source>Printer calibration</source>
            <translation>Kalibracja drukarki</translation>
        </message>
        <message>
            <source>Print to File</source>
            <translation>Drukuj do pliku</translation>
        </message>
        <message>
            <source>Printer: %1</source>
            <translation>Drukarka: %1</translation>
        </message>
        <message>
            <source>cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>inch</source>
            <translation>cal</translation>
        </message>
        <message>
            <source>Horizontal offset:</source>
            <translation>Przesunięcie poziome:</translation>
        </message>
        <message>
            <source>Vertical offset:</source>
            <translation>Przesunięcie pionowe:</translation>
        </message>
        <message>
            <source>Scale:</source>
            <translation>Skala:</translation>
        </message>
        <message>
            <source>Back side horizontal:</source>
            <translation>Tył poziomo:</translation>
        </message>
        <message>
            <source>Back side vertical:</source>
            <translation>Tył pionowo:</translation>
        </message>
        <message>
            <source>Print calibration sheet</source>
            <translation>Drukuj arkusz kalibracyjny</translation>
        </message>
        <message>
            <source>Print the calibration sheet and measure it; it tells how. The back side's offsets are added on the back pages of two-sided printing.</source>
            <translation>Wydrukuj arkusz kalibracyjny i zmierz go; arkusz wyjaśnia, jak to zrobić. Przesunięcia tyłu są dodawane na tylnych stronach druku dwustronnego.</translation>
        </message>
    </context>
    <context>
        <name>quillon::CLayoutPreviewBox</name>
        <message>
            <source>Layout Preview</source>
            <translation>Podgląd układu</translation>
        </message>
        <message>
            <source>%1 x %2 cards</source>
            <translation>%1 x %2 kart</translation>
        </message>
        <message>
            <source>%1 x %2 cards on %3</source>
            <translation>%1 x %2 kart na %3</translation>
        </message>
        <message>
            <source>, printing from row %1, column %2</source>
            <translation>, druk od wiersza %1, kolumny %2</translation>
        </message>
    </context>
    <context>
        <name>quillon::CMergePrintDlg</name>
        <message>
            <source>Merge Print</source>
            <translation>Druk seryjny</translation>
        </message>
        <message>
            <source>Choose a template to merge with: one that comes with Quillon, or one of yours.</source>
            <translation>Wybierz szablon do scalenia: jeden z dostarczonych z Quillon lub własny.</translation>
        </message>
        <message>
            <source>&amp;Choose Template...</source>
            <translation>&amp;Wybierz szablon...</translation>
        </message>
        <message>
            <source>A CSV file with a Name column, or a vCard file</source>
            <translation>Plik CSV z kolumną Name lub plik vCard</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>&amp;Przeglądaj...</translation>
        </message>
        <message>
            <source>People</source>
            <translation>Osoby</translation>
        </message>
        <message>
            <source>Card of the selected person</source>
            <translation>Karta wybranej osoby</translation>
        </message>
        <message>
            <source>&amp;One card per person (a person in every cell)</source>
            <translation>&amp;Jedna karta na osobę (osoba w każdej komórce)</translation>
        </message>
        <message>
            <source>A full &amp;sheet per person</source>
            <translation>Cały &amp;arkusz na osobę</translation>
        </message>
        <message>
            <source>A &amp;file per person (name it with a column: cards/{Name}.pdf)</source>
            <translation>P&amp;lik na osobę (nazwa z kolumny: cards/{Name}.pdf)</translation>
        </message>
        <message>
            <source>&amp;Print-shop PDF: one card side a page</source>
            <translation>PDF dla &amp;drukarni: jedna strona karty na stronę</translation>
        </message>
        <message>
            <source> mm</source>
            <translation> mm</translation>
        </message>
        <message>
            <source>&amp;Crop marks</source>
            <translation>&amp;Znaczniki cięcia</translation>
        </message>
        <message>
            <source>cards.pdf, or cards.png for one picture per page</source>
            <translation>cards.pdf lub cards.png, aby zapisać obraz na stronę</translation>
        </message>
        <message>
            <source>B&amp;rowse...</source>
            <translation>Prz&amp;eglądaj...</translation>
        </message>
        <message>
            <source>&amp;Merge</source>
            <translation>&amp;Scal</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zamknij</translation>
        </message>
        <message>
            <source>Peop&amp;le:</source>
            <translation>&amp;Osoby:</translation>
        </message>
        <message>
            <source>Card of the selected person:</source>
            <translation>Karta wybranej osoby:</translation>
        </message>
        <message>
            <source>Cards</source>
            <translation>Karty</translation>
        </message>
        <message>
            <source>Bl&amp;eed:</source>
            <translation>&amp;Wielkość spadu:</translation>
        </message>
        <message>
            <source>S&amp;ave to:</source>
            <translation>Zap&amp;isz do:</translation>
        </message>
        <message>
            <source>People to Merge</source>
            <translation>Osoby do scalenia</translation>
        </message>
        <message>
            <source>Team files (*.csv *.vcf);;CSV files (*.csv);;vCard files (*.vcf);;All files (*)</source>
            <translation>Pliki zespołu (*.csv *.vcf);;Pliki CSV (*.csv);;Pliki vCard (*.vcf);;Wszystkie pliki (*)</translation>
        </message>
        <message>
            <source>Save Merged Cards</source>
            <translation>Zapisz scalone karty</translation>
        </message>
        <message>
            <source>PDF file (*.pdf);;PNG pictures (*.png);;JPEG pictures (*.jpg);;TIFF pictures (*.tif)</source>
            <translation>Plik PDF (*.pdf);;Obrazy PNG (*.png);;Obrazy JPEG (*.jpg);;Obrazy TIFF (*.tif)</translation>
        </message>
        <message>
            <source>1 person.</source>
            <translation>1 osoba.</translation>
        </message>
        <message numerus="yes">
            <source>%n people.</source>
            <translation>
                <numerusform>%n osoba.</numerusform>
                <numerusform>%n osoby.</numerusform>
                <numerusform>%n osób.</numerusform>
            </translation>
        </message>
        <message>
            <source>The first %1 are shown.</source>
            <translation>Wyświetlono pierwsze %1.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>Save print-shop pages as a PDF file (.pdf).</source>
            <translation>Zapisz strony dla drukarni jako plik PDF (.pdf).</translation>
        </message>
        <message>
            <source>Save the cards as a PDF file (.pdf) or as pictures (.png, .jpg, .bmp, .gif or .tif).</source>
            <translation>Zapisz karty jako plik PDF (.pdf) lub jako obrazy (.png, .jpg, .bmp, .gif lub .tif).</translation>
        </message>
        <message>
            <source>Merging...</source>
            <translation>Scalanie...</translation>
        </message>
        <message>
            <source>Canceled: nothing was saved.</source>
            <translation>Anulowano: nic nie zostało zapisane.</translation>
        </message>
        <message numerus="yes">
            <source>%n people saved in %1 files, %2 ... %3</source>
            <translation>
                <numerusform>%n osoba zapisana w %1 plikach, %2 ... %3</numerusform>
                <numerusform>%n osoby zapisane w %1 plikach, %2 ... %3</numerusform>
                <numerusform>%n osób zapisanych w %1 plikach, %2 ... %3</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n people on %1 pages saved as %2</source>
            <translation>
                <numerusform>%n osoba na %1 stronach zapisana jako %2</numerusform>
                <numerusform>%n osoby na %1 stronach zapisane jako %2</numerusform>
                <numerusform>%n osób na %1 stronach zapisanych jako %2</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>quillon::CPDFOptionsDlg</name>
        <message>
            <source>Shows help in a message</source>
            <translation>Pokazuje pomoc w komunikacie</translation>
        </message>
        <message>
            <source>Options - Save As PDF or Image</source>
            <translation>Opcje - Zapisz jako PDF lub obraz</translation>
        </message>
        <message>
            <source>File Name (type it, or click on Browse)</source>
            <translation>Nazwa pliku (wpisz ją lub kliknij Przeglądaj)</translation>
        </message>
        <message>
            <source>File name</source>
            <translation>Nazwa pliku</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>&amp;Przeglądaj...</translation>
        </message>
        <message>
            <source>Click for help on File Type!</source>
            <translation>Kliknij, aby zobaczyć pomoc dotyczącą typu pliku!</translation>
        </message>
        <message>
            <source>Print Quality (DPI)</source>
            <translation>Jakość wydruku (DPI)</translation>
        </message>
        <message>
            <source>Print &amp;DPI Quality</source>
            <translation>Jakość wydruku w &amp;DPI</translation>
        </message>
        <message>
            <source>Click here for Help on DPI</source>
            <translation>Kliknij tutaj, aby zobaczyć pomoc dotyczącą DPI</translation>
        </message>
        <message>
            <source>Sides to export</source>
            <translation>Strony do eksportu</translation>
        </message>
        <message>
            <source>Export b&amp;oth sides</source>
            <translation>Eksportuj &amp;obie strony</translation>
        </message>
        <message>
            <source>Export c&amp;urrent side</source>
            <translation>Eksportuj &amp;bieżącą stronę</translation>
        </message>
        <message>
            <source>How many cards to export as image/pdf?</source>
            <translation>Ile kart wyeksportować jako obraz/PDF?</translation>
        </message>
        <message>
            <source>Current Card Layout</source>
            <translation>Bieżący układ kart</translation>
        </message>
        <message>
            <source>C&amp;hange...</source>
            <translation>Z&amp;mień...</translation>
        </message>
        <message>
            <source>Changes the card layout</source>
            <translation>Zmienia układ kart</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Zapisz jako</translation>
        </message>
    </context>
    <context>
        <name>quillon::CPrintCommands</name>
        <message>
            <source>Ready</source>
            <translation>Gotowy</translation>
        </message>
    </context>
    <context>
        <name>quillon::CPrintDlg</name>
        <message>
            <source>Gap between rows:</source>
            <translation>Odstęp między wierszami:</translation>
        </message>
        <message>
            <source>Gap between cols:</source>
            <translation>Odstęp między kolumnami:</translation>
        </message>
        <message>
            <source>Top Margin:</source>
            <translation>Margines górny:</translation>
        </message>
        <message>
            <source>Left Margin:</source>
            <translation>Margines lewy:</translation>
        </message>
        <message>
            <source>cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>inch</source>
            <translation>cal</translation>
        </message>
        <message>
            <source>Print Options</source>
            <translation>Opcje wydruku</translation>
        </message>
        <message>
            <source>&amp;Select Your Print Sheet Stock / Layout:</source>
            <translation>&amp;Wybierz papier / układ arkusza:</translation>
        </message>
        <message>
            <source>&amp;Add...</source>
            <translation>&amp;Dodaj...</translation>
        </message>
        <message>
            <source>De&amp;lete</source>
            <translation>&amp;Usuń</translation>
        </message>
        <message>
            <source>&amp;Edit..</source>
            <translation>&amp;Edytuj..</translation>
        </message>
        <message>
            <source>Card Layout</source>
            <translation>Układ kart</translation>
        </message>
        <message>
            <source>No. of &amp;Rows:</source>
            <translation>Liczba &amp;wierszy:</translation>
        </message>
        <message>
            <source>No. of C&amp;olumns:</source>
            <translation>Liczba &amp;kolumn:</translation>
        </message>
        <message>
            <source>Start Printing From:</source>
            <translation>Rozpocznij druk od:</translation>
        </message>
        <message>
            <source>Start printing from row</source>
            <translation>Rozpocznij druk od wiersza</translation>
        </message>
        <message>
            <source>Start printing from column</source>
            <translation>Rozpocznij druk od kolumny</translation>
        </message>
        <message>
            <source>Ro&amp;w</source>
            <translation>Wier&amp;sz</translation>
        </message>
        <message>
            <source>Colu&amp;mn</source>
            <translation>Kolu&amp;mna</translation>
        </message>
        <message>
            <source>Side to Print:</source>
            <translation>Strona do druku:</translation>
        </message>
        <message>
            <source>&amp;Front</source>
            <translation>&amp;Przód</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>&amp;Tył</translation>
        </message>
        <message>
            <source>Both Si&amp;des</source>
            <translation>O&amp;bie strony</translation>
        </message>
        <message>
            <source>Show &amp;crop marks</source>
            <translation>Pokaż znaczniki &amp;cięcia</translation>
        </message>
        <message>
            <source>Show cor&amp;ner marks</source>
            <translation>Pokaż znaczniki &amp;narożników</translation>
        </message>
        <message>
            <source>&amp;Pages to print:</source>
            <translation>Strony do w&amp;ydruku:</translation>
        </message>
        <message>
            <source>Two-sided printing</source>
            <translation>Druk dwustronny</translation>
        </message>
        <message>
            <source>long edge (default)</source>
            <translation>dłuższa krawędź (domyślnie)</translation>
        </message>
        <message>
            <source>don't mirror</source>
            <translation>bez odbicia</translation>
        </message>
        <message>
            <source>&amp;Turn the sheet over:</source>
            <translation>&amp;Obróć arkusz:</translation>
        </message>
        <message>
            <source>Over its long edge, the back pages are mirrored so that every back meets its front.</source>
            <translation>Przy obrocie wzdłuż dłuższej krawędzi tylne strony są odbijane, aby każdy tył trafił na swój przód.</translation>
        </message>
        <message>
            <source>Print duplex test sheet</source>
            <translation>Drukuj arkusz testowy dupleksu</translation>
        </message>
        <message>
            <source>Sheet Size: </source>
            <translation>Rozmiar arkusza: </translation>
        </message>
        <message>
            <source>Card Size: </source>
            <translation>Rozmiar karty: </translation>
        </message>
    </context>
    <context>
        <name>quillon::CPrintLayoutDlg</name>
        <message>
            <source>Layout Name:</source>
            <translation>Nazwa układu:</translation>
        </message>
        <message>
            <source>No. of Rows:</source>
            <translation>Liczba wierszy:</translation>
        </message>
        <message>
            <source>No. of Columns:</source>
            <translation>Liczba kolumn:</translation>
        </message>
        <message>
            <source>Gap between rows:</source>
            <translation>Odstęp między wierszami:</translation>
        </message>
        <message>
            <source>Gap between cols:</source>
            <translation>Odstęp między kolumnami:</translation>
        </message>
        <message>
            <source>Gap between rows</source>
            <translation>Odstęp między wierszami</translation>
        </message>
        <message>
            <source>Top Margin:</source>
            <translation>Margines górny:</translation>
        </message>
        <message>
            <source>Left Margin</source>
            <translation>Margines lewy</translation>
        </message>
        <message>
            <source>Left Margin:</source>
            <translation>Margines lewy:</translation>
        </message>
        <message>
            <source>Top Margin</source>
            <translation>Margines górny</translation>
        </message>
        <message>
            <source>Width:</source>
            <translation>Szerokość:</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Wysokość</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>Wysokość:</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Szerokość</translation>
        </message>
        <message>
            <source>Card Width:</source>
            <translation>Szerokość karty:</translation>
        </message>
        <message>
            <source>Card Height:</source>
            <translation>Wysokość karty:</translation>
        </message>
        <message>
            <source>Edit Print Layout</source>
            <translation>Edytuj układ wydruku</translation>
        </message>
        <message>
            <source>cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>inch</source>
            <translation>cal</translation>
        </message>
        <message>
            <source>Print layout</source>
            <translation>Układ wydruku</translation>
        </message>
        <message>
            <source>Sheet Size</source>
            <translation>Rozmiar arkusza</translation>
        </message>
        <message>
            <source>Card Size</source>
            <translation>Rozmiar karty</translation>
        </message>
    </context>
    <context>
        <name>quillon::CPrintShopDlg</name>
        <message>
            <source>Export for Print Shop</source>
            <translation>Eksportuj dla drukarni</translation>
        </message>
        <message>
            <source>PDF file</source>
            <translation>Plik PDF</translation>
        </message>
        <message>
            <source>Bro&amp;wse...</source>
            <translation>Przeglą&amp;daj...</translation>
        </message>
        <message>
            <source>Cutting</source>
            <translation>Cięcie</translation>
        </message>
        <message>
            <source>&amp;Bleed (%1):</source>
            <translation>&amp;Spad (%1):</translation>
        </message>
        <message>
            <source>0 to %1 %2 (5 mm) beyond the card's edge</source>
            <translation>od 0 do %1 %2 (5 mm) poza krawędź karty</translation>
        </message>
        <message>
            <source>&amp;Crop marks</source>
            <translation>&amp;Znaczniki cięcia</translation>
        </message>
        <message>
            <source>Sides</source>
            <translation>Strony</translation>
        </message>
        <message>
            <source>&amp;Front</source>
            <translation>&amp;Przód</translation>
        </message>
        <message>
            <source>B&amp;ack</source>
            <translation>&amp;Tył</translation>
        </message>
        <message>
            <source>B&amp;oth sides</source>
            <translation>O&amp;bie strony</translation>
        </message>
        <message>
            <source>Colour (PDF/X-4 in CMYK)</source>
            <translation>Kolor (PDF/X-4 w CMYK)</translation>
        </message>
        <message>
            <source>Output &amp;profile:</source>
            <translation>Profil &amp;wyjściowy:</translation>
        </message>
        <message>
            <source>Profile &amp;File...</source>
            <translation>P&amp;lik profilu...</translation>
        </message>
        <message>
            <source>CMYK Output Profile</source>
            <translation>Profil wyjściowy CMYK</translation>
        </message>
        <message>
            <source>ICC profiles (*.icc *.icm)</source>
            <translation>Profile ICC (*.icc *.icm)</translation>
        </message>
        <message>
            <source>Preflight</source>
            <translation>Kontrola przed drukiem</translation>
        </message>
        <message>
            <source>Nothing to check: every element is %1 mm or more inside the trim or runs into the bleed, and every picture has %2 DPI or more.</source>
            <translation>Nic do sprawdzenia: każdy element leży co najmniej %1 mm wewnątrz formatu netto lub sięga w spad, a każdy obraz ma co najmniej %2 DPI.</translation>
        </message>
        <message>
            <source>Adobe PDF file (*.pdf)</source>
            <translation>Plik Adobe PDF (*.pdf)</translation>
        </message>
        <message>
            <source>Please enter the name of the PDF file.</source>
            <translation>Wpisz nazwę pliku PDF.</translation>
        </message>
    </context>
    <context>
        <name>quillon::CPrintWays</name>
        <message>
            <source>Print</source>
            <translation>Drukuj</translation>
        </message>
        <message>
            <source>There are 2 ways to print your cards</source>
            <translation>Karty można wydrukować na 2 sposoby</translation>
        </message>
        <message>
            <source>&amp;Print from this application</source>
            <translation>&amp;Drukuj z tej aplikacji</translation>
        </message>
        <message>
            <source>&amp;Export as PDF or Image file and print from it</source>
            <translation>&amp;Eksportuj jako plik PDF lub obraz i drukuj z niego</translation>
        </message>
        <message>
            <source>&amp;Continue&gt;&gt;</source>
            <translation>&amp;Dalej&gt;&gt;</translation>
        </message>
    </context>
    <context>
        <name>quillon::CQrCodeDlg</name>
        <message>
            <source>QR Code</source>
            <translation>Kod QR</translation>
        </message>
        <message>
            <source>My &amp;profile as a contact card (vCard)</source>
            <translation>Mój &amp;profil jako wizytówka (vCard)</translation>
        </message>
        <message>
            <source>Each person's &amp;contact card (for Merge Print)</source>
            <translation>&amp;Wizytówka każdej osoby (do druku seryjnego)</translation>
        </message>
        <message>
            <source>&amp;Text or web address:</source>
            <translation>&amp;Tekst lub adres internetowy:</translation>
        </message>
        <message>
            <source>Text or web address</source>
            <translation>Tekst lub adres internetowy</translation>
        </message>
        <message>
            <source>Low (7%)</source>
            <translation>Niski (7%)</translation>
        </message>
        <message>
            <source>Medium (15%)</source>
            <translation>Średni (15%)</translation>
        </message>
        <message>
            <source>Quartile (25%)</source>
            <translation>Kwartyl (25%)</translation>
        </message>
        <message>
            <source>High (30%)</source>
            <translation>Wysoki (30%)</translation>
        </message>
        <message>
            <source>QR code preview</source>
            <translation>Podgląd kodu QR</translation>
        </message>
        <message>
            <source>&amp;Error correction:</source>
            <translation>Korekcja &amp;błędów:</translation>
        </message>
        <message>
            <source>&amp;Size:</source>
            <translation>&amp;Rozmiar:</translation>
        </message>
        <message>
            <source>This code needs a size of at least %1%2.</source>
            <translation>Ten kod wymaga rozmiaru co najmniej %1%2.</translation>
        </message>
        <message>
            <source>%1 x %1 modules, %2%3 on a side.</source>
            <translation>%1 x %1 modułów, %2%3 boku.</translation>
        </message>
    </context>
</TS>
