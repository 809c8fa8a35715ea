<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="nl">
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
    <name>userMessage</name>
    <message>
        <source>Er ging iets mis.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
