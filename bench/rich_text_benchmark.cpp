// The cleaning of question markup over 1 k, 32 k and 1 M characters of realistic question
// markup (paragraphs, emphasis, lists, a table, service images, styled spans, references). Its
// time per character, shown as items per second, must stay flat from the smallest to the largest.

#include "markup/rich_text_cleaner.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QUrl>

namespace {

const QUrl service(QStringLiteral("https://oefen.example.nl"));

// One question's worth of markup as an authoring tool writes it.
const QString piece = QStringLiteral(
    "<p>Een auto rijdt <b>120 km/h</b> op een weg met een <i>maximum</i> van 100&nbsp;km/h. "
    "Hoeveel procent rijdt de auto te hard?</p>"
    "<p style=\"font-size: 14px; color: #333333; text-align: left\">Gebruik de tabel:</p>"
    "<table border=\"1\" cellpadding=\"4\" width=\"300\"><tr><th>Weg</th><th>Limiet</th></tr>"
    "<tr><td align=\"center\">Snelweg</td><td>100 &amp; 130</td></tr></table>"
    "<ul><li>Rond af op <u>hele</u> procenten.</li><li>x&sup2; &lt; 4</li></ul>"
    "<img src=\"https://oefen.example.nl/img/verkeersbord.png\" width=\"80\" height=\"80\" "
    "alt=\"bord\"><br/>"
    "<span style=\"font-weight: bold\">Let op:</span> de <a href=\"https://elders.example\">"
    "bron</a> telt niet.<!-- opmerking -->\n");

QString markup(qsizetype characters)
{
    QString text;
    text.reserve(characters + piece.size());
    while (text.size() < characters)
        text += piece;
    text.truncate(characters);
    return text;
}

void cleanHtml(benchmark::State &state)
{
    const QString html = markup(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(RichTextCleaner::clean(html, service));
    state.SetItemsProcessed(state.iterations() * html.size());
}

BENCHMARK(cleanHtml)->Arg(1 << 10)->Arg(1 << 15)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
