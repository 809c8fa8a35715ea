<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="nl">
<context>
    <name>ActionsCard</name>
    <message>
        <source>Bekijk de antwoorden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oefen de foute vragen opnieuw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terug: uitslag sluiten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnswerOptionModel</name>
    <message>
        <source>Antwoord %1: %2%3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnswerRow</name>
    <message>
        <source>jouw antwoord</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnswerRowModel</name>
    <message>
        <source>Antwoord %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, goed antwoord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, jouw antwoord</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApiClient</name>
    <message>
        <source>De server stuurt door naar %1. Controleer het API-adres (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>een ander adres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Er ging iets mis (%1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <source>Vorige vraag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volgende</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Brand</name>
    <message>
        <source>Oefen per onderwerp, doe proefexamens en zie precies waar je nog punten laat liggen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slaag voor je calmira-examen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slaag voor je briskoexamen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slaag voor je examen dorvaniek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slaag voor je elmoret-examen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrandPanel</name>
    <message>
        <source>Oefenen met directe uitleg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proefexamens met timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scores per onderwerp</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClockWarnings</name>
    <message>
        <source>Nog 1 minuut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nog 5 minuten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Toon deze hulp en stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toon de versie en stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Onbekende optie: %1

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebruik: veltora [optie]
%1: oefenen voor je examen.

Opties:
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommonTexts</name>
    <message>
        <source>Annuleren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stoppen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weggooien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uitloggen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uitloggen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klaar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oefening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proefexamen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, goed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, fout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestel </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 van %2 beantwoord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 van de %2 goed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vraag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vragen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>voldoende</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>onvoldoende</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oefenen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwijderen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inleveren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opnieuw proberen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antwoorden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle vragen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niet beantwoord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voldoende</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Onvoldoende</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beantwoord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gemarkeerd</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeckForecastCard</name>
    <message>
        <source>Herhalen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeckForecastState</name>
    <message>
        <source>%1: %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grafiek van je herhaling in de komende %1 dagen, %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Met pijl links en rechts ga je langs de dagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vandaag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morgen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeckTexts</name>
    <message>
        <source>Herhalen · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 klaar om te herhalen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nog %1 later vandaag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Herhaal nu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Er staan geen vragen meer in je herhaling.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later vandaag weer %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morgen weer %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over %1 dagen weer %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klaar! %1 van de %2 goed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deze vraag is niet meer beschikbaar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 in je herhaling, %3 beheerst</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExamCard</name>
    <message>
        <source>Met timer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExamClock</name>
    <message>
        <source>Nog %1 minuten %2 seconden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExamDesktop</name>
    <message>
        <source>Proefexamen bezig</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExamOverviewScreen</name>
    <message>
        <source>Overzicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alles nagekeken?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terug naar de vragen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExamOverviewState</name>
    <message>
        <source>Je hebt alle vragen beantwoord.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je hebt %1 %2 nog niet beantwoord.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nog %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overzicht: %1 van %2 beantwoord, %3 gemarkeerd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, nog 1 minuut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, nog %1 minuten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HandIn</name>
    <message>
        <source>De tijd is om. Je examen wordt ingeleverd.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je antwoorden waren al ingeleverd. Je vindt je uitslag bij Scores.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HandInCheck</name>
    <message>
        <source>Wacht!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je hebt %1 %2 nog niet beantwoord. Wil je toch je resultaat zien?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nee, verder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja, afronden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomeScreenState</name>
    <message>
        <source>Demo stoppen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demo stoppen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je gaat terug naar het inlogscherm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je toets is nog niet ingeleverd. Als je uitlogt, gaan je antwoorden verloren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je moet daarna opnieuw inloggen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeysDialog</name>
    <message>
        <source>Sneltoetsen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>Inloggen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebruik hetzelfde account als op de website.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mailadres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wachtwoord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probeer de demo zonder account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oefen gratis met een aantal voorbeeldvragen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nog geen account?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestellen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginScreenState</name>
    <message>
        <source>Verberg wachtwoord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toon wachtwoord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verlengen of opnieuw bestellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vul je e-mailadres in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vul je wachtwoord in</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainSubjectListModel</name>
    <message>
        <source>%1 vragen · %2 onderwerpen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainSubjectTile</name>
    <message>
        <source>Verberg onderwerpen van %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toon onderwerpen van %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NavDestination</name>
    <message>
        <source>geselecteerd</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NumberCard</name>
    <message>
        <source>Aantal vragen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kies eerst een of meer onderwerpen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenTestCard</name>
    <message>
        <source>Nog niet ingeleverd · %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenTestState</name>
    <message>
        <source>Antwoorden weggooien?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je antwoorden op deze toets gaan verloren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deze toets liet het programma twee keer onverwacht stoppen. Je kunt hem inleveren of weggooien.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De server neemt deze toets niet meer aan. Je antwoorden blijven hier tot je ze weggooit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bekijk je antwoorden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrderPage</name>
    <message>
        <source>Kon de website niet openen. Ga naar </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProductListModel</name>
    <message>
        <source>geldig t/m </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProductsTab</name>
    <message>
        <source>Je hebt geen producten om mee te oefenen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProductsTabState</name>
    <message>
        <source>Demo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hoi </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probeer een paar voorbeeldvragen. In de demo kun je alleen oefenen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kies een product om te oefenen of een proefexamen te doen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dit is de demo. Wil je alle vragen, proefexamens en je scores bewaren? Bestel %1 en log daarna in met je account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, je producten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressCard</name>
    <message>
        <source>Voortgang</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressChart</name>
    <message>
        <source>even hoog als %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 %3 dan %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je laatste toets had %1 procent, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>de toets daarvoor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gemiddeld %1 procent in je laatste %2 toetsen, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>de %1 daarvoor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, %3 procent, %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je laatste toets van %1 had %2 procent, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gemiddeld %1 procent in je laatste %2 toetsen van %3, %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>procentpunt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>procentpunten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressChartState</name>
    <message>
        <source>Grafiek van je scores, %1 toetsen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Met pijl links en rechts ga je langs je toetsen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuestionCard</name>
    <message>
        <source>Afbeelding vergroten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuestionGridModel</name>
    <message>
        <source>Vraag %1, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>niet beantwoord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, huidige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>beantwoord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, gemarkeerd</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuestionOverview</name>
    <message>
        <source>Eerste open vraag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eerste gemarkeerde vraag</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuizKind</name>
    <message>
        <source>Foute vragen oefenen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afronden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ronde afronden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Huidige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nog te doen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proefexamen %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Herhaling</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuizScreenState</name>
    <message>
        <source>Stoppen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je antwoorden worden niet bewaard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doorgaan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klaar!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je had %1 van de %2 vragen goed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vraag %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bewaar je antwoorden om later verder te gaan, of gooi ze weg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De tijd van het examen loopt door.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later verder?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bewaren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markering weg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markeren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip: kies met A–D, ga verder met Enter, F1 voor alle toetsen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuizSpoken</name>
    <message>
        <source>Vraag %1 van %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Het goede antwoord is %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 gekozen: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultListModel</name>
    <message>
        <source>%1 · %2 van %3 goed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 van %2 goed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 procent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultRow</name>
    <message>
        <source>Meer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultScreen</name>
    <message>
        <source>Uitslag</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultScreenState</name>
    <message>
        <source>Score %1 procent, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alles goed, knap gedaan!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je had %1 %2 fout. Oefen ze meteen opnieuw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tijd · %1s per vraag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je grootste winst zit bij &lt;b&gt;%1&lt;/b&gt;: daar had je %2 van de %3 goed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je had alles goed. Er is niets om opnieuw te oefenen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Er is niets om opnieuw te oefenen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je liet %1 %2 open. Oefen ze meteen opnieuw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je had %1 %2 fout en liet er %3 open. Oefen ze meteen opnieuw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je hebt je %1 foute %2 opnieuw geoefend en nu alles goed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uitslag: %1 procent, %2, %3 van %4 goed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je had 1 vraag fout. Oefen hem meteen opnieuw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De tijd was om: je examen is automatisch ingeleverd.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewCard</name>
    <message>
        <source>Vraag %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uitleg</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewHeader</name>
    <message>
        <source>Geen vragen in deze selectie.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewScreenState</name>
    <message>
        <source>Fout (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niet beantwoord (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScoreTiles</name>
    <message>
        <source>Gemaakt, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gemiddelde score, %1 procent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examens voldoende, %1 van %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scores: nog geen resultaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scores: %1 gemaakt, gemiddeld %2 procent, %3 van %4 examens voldoende</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScoresTab</name>
    <message>
        <source>Al je oefeningen en proefexamens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gemaakt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gemiddelde score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examens voldoende</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nog geen resultaten. Maak een oefening of examen om je score te zien.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScoresTabState</name>
    <message>
        <source>In de demo worden scores niet bewaard. Je ziet je uitslag direct na elke oefening.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oefeningen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resultaat verwijderen?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServiceMessages</name>
    <message>
        <source>Je sessie is verlopen. Log opnieuw in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geen verbinding met de server. Controleer je internetverbinding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Er ging iets mis op de server. Probeer het later opnieuw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Onverwacht antwoord van de server. Probeer het opnieuw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De vragen konden niet worden gelezen. Werk de app bij of probeer het opnieuw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Te veel pogingen. Probeer het over een minuut opnieuw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mailadres of wachtwoord is niet juist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dit account heeft geen producten om mee te oefenen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dit account heeft geen producten voor deze site.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je toegang is verlopen. Verleng je account via de website.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je account is nog niet actief.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In de demo kun je alleen oefenen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je hebt geen toegang tot dit product.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kies minstens één onderwerp met vragen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deze toets is al ingeleverd.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deze toets is verlopen. Start een nieuwe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resultaat niet gevonden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Er zijn geen vragen voor deze keuze.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De tijd voor dit examen is om.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log opnieuw in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Er klopt iets niet in het verzoek.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deze app hoort bij een onbekende site.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Je wachtwoord is gewijzigd of niet meer geldig. Log opnieuw in.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionScope</name>
    <message>
        <source>Je antwoorden worden op deze computer niet bewaard. Als het programma stopt, ben je ze kwijt.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupScreen</name>
    <message>
        <source>Nieuwe sessie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stel je oefening of proefexamen in en start.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupScreenState</name>
    <message>
        <source>Open toets weggooien?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je hebt nog een toets die niet is ingeleverd. Als je een nieuwe start, gaan je antwoorden daarop verloren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niet in de demo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 vragen, als het echte examen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welk examen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Het examen gaat over alle onderwerpen (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 seconden per vraag, zoals op het examen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je ziet je uitslag en de goede antwoorden na het inleveren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na elke vraag zie je direct of je antwoord goed is, met uitleg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start examen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start oefening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 gekozen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 vragen · %2 minuten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 vragen · zonder timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kies je onderwerpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 vragen · %2 onderwerp%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niet in dit pakket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nieuwe sessie, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SubjectResultListModel</name>
    <message>
        <source>%1, %2 van %3 goed, %4 procent, %5</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SubjectsCard</name>
    <message>
        <source>Per onderwerp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zwakste eerst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geen onderwerpen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Onderwerpen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TypeCard</name>
    <message>
        <source>Soort sessie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct uitleg per vraag</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>Goed — dat klopt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helaas, dat is niet goed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeakestSubjectCard</name>
    <message>
        <source>Oefen je zwakste onderwerp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oefen dit onderwerp</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeakestSubjectState</name>
    <message>
        <source>%1: %2 van de %3 goed in je laatste toetsen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oefen dit onderwerp: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZoomDialog</name>
    <message>
        <source>Vergrote afbeelding</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>← of PageUp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>→ of PageDown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verder; na de laatste vraag inleveren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Een stukje omlaag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Een stukje omhoog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PageDown of spatie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Een scherm omlaag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Een scherm omhoog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naar het begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naar het eind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grotere tekst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kleinere tekst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewone tekstgrootte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1 of ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle sneltoetsen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bewegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verlaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrollen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tekstgrootte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hulp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kies het antwoord met die letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kies het antwoord met dat nummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naar de vorige vraag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naar de volgende vraag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naar de eerste vraag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naar de laatste vraag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De toets verlaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antwoord kiezen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verder en inleveren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De vraag markeren of de markering weghalen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>userMessage</name>
    <message>
        <source>Er ging iets mis.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
