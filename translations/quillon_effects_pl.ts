<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Engine</name>
    <message>
        <source>IMAGE PROCESSING: Unexpected Error occurred... 
Please close and re-open the application and try again!</source>
        <translation>PRZETWARZANIE OBRAZU: wystąpił nieoczekiwany błąd... 
Zamknij i ponownie uruchom program, a następnie spróbuj jeszcze raz!</translation>
    </message>
    <message>
        <source>Spelling check is completed.</source>
        <translation>Sprawdzanie pisowni zostało zakończone.</translation>
    </message>
    <message>
        <source>Spelling check is canceled.</source>
        <translation>Sprawdzanie pisowni zostało anulowane.</translation>
    </message>
    <message>
        <source>No spelling suggestions found!</source>
        <translation>Nie znaleziono sugestii!</translation>
    </message>
    <message>
        <source>Please select a suggestion!</source>
        <translation>Wybierz sugestię!</translation>
    </message>
    <message>
        <source>Please enter a width and height between 1 inch (2.54 cm) and 5 inch (12.7 cm).</source>
        <translation>Wprowadź szerokość i wysokość od 1 cala (2,54 cm) do 5 cali (12,7 cm).</translation>
    </message>
    <message>
        <source>%1 Edge Setting:</source>
        <translation>Ustawienia krawędzi – %1:</translation>
    </message>
    <message>
        <source>Brightness :</source>
        <translation>Jasność :</translation>
    </message>
    <message>
        <source>Contrast :</source>
        <translation>Kontrast :</translation>
    </message>
    <message>
        <source>Red :</source>
        <translation>Czerwony :</translation>
    </message>
    <message>
        <source>Green :</source>
        <translation>Zielony :</translation>
    </message>
    <message>
        <source>Blue :</source>
        <translation>Niebieski :</translation>
    </message>
    <message>
        <source>Threshold :</source>
        <translation>Próg :</translation>
    </message>
    <message>
        <source>Emboss :</source>
        <translation>Płaskorzeźba :</translation>
    </message>
    <message>
        <source>Solarize :</source>
        <translation>Solaryzacja :</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Zanikanie</translation>
    </message>
    <message>
        <source>Torn</source>
        <translation>Darcie</translation>
    </message>
    <message>
        <source>Saw</source>
        <translation>Piła</translation>
    </message>
    <message>
        <source>Shark</source>
        <translation>Rekin</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Fala</translation>
    </message>
    <message>
        <source>Beveled</source>
        <translation>Fazowanie</translation>
    </message>
    <message>
        <source>Edge Effects</source>
        <translation>Efekty krawędzi</translation>
    </message>
    <message>
        <source>Adjust Colors</source>
        <translation>Dostosuj kolory</translation>
    </message>
    <message>
        <source> Brightness</source>
        <translation> Jasność</translation>
    </message>
    <message>
        <source> Contrast</source>
        <translation> Kontrast</translation>
    </message>
    <message>
        <source> Color Balance</source>
        <translation> Balans kolorów</translation>
    </message>
    <message>
        <source> Invert Color</source>
        <translation> Odwróć kolory</translation>
    </message>
    <message>
        <source> Convert To Gray</source>
        <translation> Konwertuj na odcienie szarości</translation>
    </message>
    <message>
        <source> Make Black &amp;&amp; White</source>
        <translation> Czarno-białe</translation>
    </message>
    <message>
        <source>Apply Other Effects</source>
        <translation>Zastosuj inne efekty</translation>
    </message>
    <message>
        <source> Blur</source>
        <translation> Rozmycie</translation>
    </message>
    <message>
        <source> Emboss</source>
        <translation> Płaskorzeźba</translation>
    </message>
    <message>
        <source> Sharpen</source>
        <translation> Wyostrzanie</translation>
    </message>
    <message>
        <source> Solarize</source>
        <translation> Solaryzacja</translation>
    </message>
    <message>
        <source>Rotate &amp;&amp; Flip Image</source>
        <translation>Obróć &amp;&amp; odbij obraz</translation>
    </message>
    <message>
        <source> Flip Horizontal</source>
        <translation> Odbij w poziomie</translation>
    </message>
    <message>
        <source> Flip Vertical</source>
        <translation> Odbij w pionie</translation>
    </message>
    <message>
        <source> Rotate Right</source>
        <translation> Obróć w prawo</translation>
    </message>
    <message>
        <source> Rotate Left</source>
        <translation> Obróć w lewo</translation>
    </message>
    <message>
        <source>Apply Edge Effects</source>
        <translation>Zastosuj efekty krawędzi</translation>
    </message>
    <message>
        <source> Fade Edges</source>
        <translation> Zanikające krawędzie</translation>
    </message>
    <message>
        <source> Torn Edges</source>
        <translation> Darte krawędzie</translation>
    </message>
    <message>
        <source> Saw Edges</source>
        <translation> Krawędzie piłowe</translation>
    </message>
    <message>
        <source> Sharktooth Edges</source>
        <translation> Krawędzie rekinie zęby</translation>
    </message>
    <message>
        <source> Wave Edges</source>
        <translation> Faliste krawędzie</translation>
    </message>
    <message>
        <source> Beveled Edges</source>
        <translation> Fazowane krawędzie</translation>
    </message>
    <message>
        <source>File could not be opened. 
If it is opened by another application, please close it.</source>
        <translation>Nie można otworzyć pliku. 
Jeśli jest otwarty w innym programie, zamknij go.</translation>
    </message>
    <message>
        <source>File tips.dat not found!</source>
        <translation>Nie znaleziono pliku tips.dat!</translation>
    </message>
    <message>
        <source>*Company: </source>
        <translation>*Firma: </translation>
    </message>
    <message>
        <source>*Your Name: </source>
        <translation>*Imię i nazwisko: </translation>
    </message>
    <message>
        <source>Job Title: </source>
        <translation>Stanowisko: </translation>
    </message>
    <message>
        <source>*Address: </source>
        <translation>*Adres: </translation>
    </message>
    <message>
        <source>*City: </source>
        <translation>*Miasto: </translation>
    </message>
    <message>
        <source>*State: </source>
        <translation>*Województwo: </translation>
    </message>
    <message>
        <source>Zip:</source>
        <translation>Kod pocztowy:</translation>
    </message>
    <message>
        <source>Country: </source>
        <translation>Kraj: </translation>
    </message>
    <message>
        <source>*Work Phone: </source>
        <translation>*Telefon służbowy: </translation>
    </message>
    <message>
        <source>Home Phone: </source>
        <translation>Telefon domowy: </translation>
    </message>
    <message>
        <source>Cell Phone: </source>
        <translation>Telefon komórkowy: </translation>
    </message>
    <message>
        <source>Fax: </source>
        <translation>Faks: </translation>
    </message>
    <message>
        <source>Email: </source>
        <translation>E-mail: </translation>
    </message>
    <message>
        <source>Website: </source>
        <translation>Strona WWW: </translation>
    </message>
    <message>
        <source>Company Slogan 1: </source>
        <translation>Slogan firmy 1: </translation>
    </message>
    <message>
        <source>Company Slogan 2: </source>
        <translation>Slogan firmy 2: </translation>
    </message>
    <message>
        <source>Custom Text 1: </source>
        <translation>Własny tekst 1: </translation>
    </message>
    <message>
        <source>Custom Text 2: </source>
        <translation>Własny tekst 2: </translation>
    </message>
    <message>
        <source>Summary Info: </source>
        <translation>Podsumowanie: </translation>
    </message>
</context>
<context>
    <name>quillon::CBmpDialog</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Show Preview</source>
        <translation>Pokaż podgląd</translation>
    </message>
    <message>
        <source>Width: %1 pixels</source>
        <translation>Szerokość: %1 pikseli</translation>
    </message>
    <message>
        <source>Height: %1 pixels</source>
        <translation>Wysokość: %1 pikseli</translation>
    </message>
</context>
<context>
    <name>quillon::CEdgeEffectsDlg</name>
    <message>
        <source>Left</source>
        <translation>Lewa</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawa</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dół</translation>
    </message>
    <message>
        <source>Back Color:</source>
        <translation>Kolor tła:</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Cień</translation>
    </message>
</context>
<context>
    <name>quillon::CEffectDlg</name>
    <message>
        <source>Image  Edit</source>
        <translation>Edycja  obrazu</translation>
    </message>
</context>
<context>
    <name>quillon::CNewCardWizard</name>
    <message>
        <source> -None-</source>
        <translation> -Brak-</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Business Card Templates</source>
        <translation>Szablony wizytówek</translation>
    </message>
    <message>
        <source>Size =</source>
        <translation>Rozmiar =</translation>
    </message>
    <message>
        <source>Blank Document</source>
        <translation>Pusty dokument</translation>
    </message>
    <message>
        <source>Card Dimension &amp;&amp; Orientation</source>
        <translation>Wymiary &amp;&amp; orientacja karty</translation>
    </message>
    <message>
        <source>Standard Sizes:</source>
        <translation>Rozmiary standardowe:</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>Inny:</translation>
    </message>
    <message>
        <source>Standard size</source>
        <translation>Rozmiar standardowy</translation>
    </message>
    <message>
        <source>1 inch = 2.54 cm</source>
        <translation>1 cal = 2,54 cm</translation>
    </message>
    <message>
        <source>Create a 2-sided Card</source>
        <translation>Utwórz kartę dwustronną</translation>
    </message>
    <message>
        <source>(Width)</source>
        <translation>(Szerokość)</translation>
    </message>
    <message>
        <source>(Height)</source>
        <translation>(Wysokość)</translation>
    </message>
    <message>
        <source>(Unit)</source>
        <translation>(Jednostka)</translation>
    </message>
    <message>
        <source>Select a Card template</source>
        <translation>Wybierz szablon karty</translation>
    </message>
    <message>
        <source>Select a background</source>
        <translation>Wybierz tło</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Cal</translation>
    </message>
    <message>
        <source>Cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>No supported templates are found in this folder or this folder does not exists:
%1</source>
        <translation>W tym folderze nie znaleziono obsługiwanych szablonów lub folder nie istnieje:
%1</translation>
    </message>
    <message>
        <source>Template: %1, background: %2</source>
        <translation>Szablon: %1, tło: %2</translation>
    </message>
    <message>
        <source>Size: %1 X %2 Inch</source>
        <translation>Rozmiar: %1 x %2 cala</translation>
    </message>
    <message>
        <source>[1 inch=2.54 cm]</source>
        <translation>[1 cal=2,54 cm]</translation>
    </message>
</context>
<context>
    <name>quillon::CPicturePreviewBox</name>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Brak obrazu</translation>
    </message>
    <message>
        <source>Picture of %1 by %2 pixels</source>
        <translation>Obraz %1 na %2 pikseli</translation>
    </message>
</context>
<context>
    <name>quillon::CPropImgEditWidget</name>
    <message>
        <source>Edge Effects</source>
        <translation>Efekty krawędzi</translation>
    </message>
    <message>
        <source>Color Adjustment</source>
        <translation>Korekta kolorów</translation>
    </message>
    <message>
        <source>Rotate &amp;&amp; Flip</source>
        <translation>Obróć &amp;&amp; odbij</translation>
    </message>
    <message>
        <source>Other Effects</source>
        <translation>Inne efekty</translation>
    </message>
</context>
<context>
    <name>quillon::CPubSizeDlg</name>
    <message>
        <source>Change Publication Size</source>
        <translation>Zmień rozmiar karty</translation>
    </message>
    <message>
        <source>Interchange width and height</source>
        <translation>Zamień szerokość z wysokością</translation>
    </message>
    <message>
        <source>Apply a new size</source>
        <translation>Zastosuj nowy rozmiar</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Cal</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source> [1&quot; = 2.54 cm]</source>
        <translation> [1&quot; = 2,54 cm]</translation>
    </message>
</context>
<context>
    <name>quillon::CSpellCheckDlg</name>
    <message>
        <source>Spell Checker</source>
        <translation>Sprawdzanie pisowni</translation>
    </message>
    <message>
        <source>No spelling dictionary was found.</source>
        <translation>Nie znaleziono słownika ortograficznego.</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignoruj</translation>
    </message>
    <message>
        <source>Ignore All</source>
        <translation>Ignoruj wszystkie</translation>
    </message>
    <message>
        <source>Use Selected</source>
        <translation>Użyj zaznaczonej</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Zamień wszystkie</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Dodaj do słownika</translation>
    </message>
    <message>
        <source>Cancel Spell Check</source>
        <translation>Anuluj sprawdzanie</translation>
    </message>
    <message>
        <source>Spelling Suggestions:</source>
        <translation>Sugestie:</translation>
    </message>
    <message>
        <source>Your Text:</source>
        <translation>Twój tekst:</translation>
    </message>
    <message>
        <source>Possible wrong spelling:</source>
        <translation>Możliwy błąd pisowni:</translation>
    </message>
    <message>
        <source>Possible wrong spelling: %1</source>
        <translation>Możliwy błąd pisowni: %1</translation>
    </message>
</context>
<context>
    <name>quillon::CTipOfTheDayDlg</name>
    <message>
        <source>Tip of the Day</source>
        <translation>Porada dnia</translation>
    </message>
    <message>
        <source>Show Tip at Startup</source>
        <translation>Pokazuj porady przy uruchomieniu</translation>
    </message>
    <message>
        <source>&amp;Previous Tip</source>
        <translation>&amp;Poprzednia porada</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>&amp;Następna porada</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>quillon::CUserProfileDlg</name>
    <message>
        <source>Example</source>
        <translation>Przykład</translation>
    </message>
    <message>
        <source>An example for %1</source>
        <translation>Przykład dla: %1</translation>
    </message>
    <message>
        <source>User Profile</source>
        <translation>Profil użytkownika</translation>
    </message>
    <message>
        <source>It is recommended that you enter your business card data, for best results</source>
        <translation>Dla najlepszych wyników zaleca się wprowadzenie danych wizytówki</translation>
    </message>
    <message>
        <source>  Personal and Company data</source>
        <translation>  Dane osobowe i firmowe</translation>
    </message>
    <message>
        <source>Other Data</source>
        <translation>Inne dane</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Nie pokazuj ponownie</translation>
    </message>
</context>
</TS>
