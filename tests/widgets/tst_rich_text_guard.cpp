/*
 * Runs pieces of HTML through RichTextCleaner and compares the exact text that comes out, then
 * lays cleaned HTML out in a real text document to see which resources it asks for. A third test
 * checks the plain text that RichTextGuard reads out of markup. Qt Test pairs a method with the
 * one of the same name ending in _data, and calls it once per row with that row's values. The
 * service address is shared by the cleaning and the layout test as the place images may come from.
 */
#include "markup/rich_text_cleaner.h"
#include "widgets/rich_text_guard.h"

#include <QTest>
#include <QTextDocument>
#include <QTextImageFormat>

namespace {

// Scheme and host both count in the comparison: the rows below drop an image from another host,
// and also one from this host over plain http.
const QUrl service(QStringLiteral("https://oefen.example.nl"));

// A document that records every resource it is asked for instead of loading it.
class RecordingDocument : public QTextDocument
{
public:
    // Kept in the order of asking. Layout may ask for the same name more than once, so the test
    // removes duplicates before it compares.
    QStringList asked;

protected:
    // QTextDocument calls this for a resource it does not already hold. The type goes unnamed
    // because images and style sheets are recorded alike, and the invalid QVariant returned means
    // nothing is read from disk or network.
    QVariant loadResource(int, const QUrl &name) override
    {
        asked << name.toString();
        return {};
    }
};

} // namespace

class RichTextGuardTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleaning_data();
    void cleaning();
    void nothingButServiceImagesIsRequested_data();
    void nothingButServiceImagesIsRequested();
    void readable_data();
    void readable();
};

// The expected text must be in the cleaner's own final form, since cleaning() feeds it through
// once more. That is why styles are written here with a space after the colon and numbers without
// units where the cleaner leaves none.
void RichTextGuardTest::cleaning_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("cleaned");

    QTest::newRow("formatting stays") << "<p>Een <b>vet</b> en <i>schuin</i> woord</p>"
                                      << "<p>Een <b>vet</b> en <i>schuin</i> woord</p>";
    QTest::newRow("service image stays")
        << "<img src=\"https://oefen.example.nl/img/1.png\" width=\"80\">"
        << "<img src=\"https://oefen.example.nl/img/1.png\" width=\"80\">";
    QTest::newRow("file image goes") << "a<img src=\"file:///etc/passwd\">b"
                                     << "ab";
    // Tag and attribute names count in any case, and a value needs no quotes to be recognised.
    QTest::newRow("unquoted file image goes") << "a<IMG SRC=file:///etc/passwd>b"
                                              << "ab";
    QTest::newRow("qrc image goes") << "<img src=\"qrc:/Veltora/x.png\">"
                                    << "";
    QTest::newRow("relative image goes") << "<img src=\"x.png\">"
                                         << "";
    QTest::newRow("other host goes") << "<img src=\"https://elders.example.com/1.png\">"
                                     << "";
    QTest::newRow("plain http to the https service goes")
        << "<img src=\"http://oefen.example.nl/1.png\">"
        << "";
    QTest::newRow("encoded scheme goes") << "<img src=\"&#102;ile:///etc/passwd\">"
                                         << "";
    // The tag stays and its href goes, even for an https address.
    QTest::newRow("link loses its target") << "<a href=\"https://kwaad.example.com\">klik</a>"
                                           << "<a>klik</a>";
    // Here the content goes with the tag. Unknown tags further down lose their tags but keep their
    // text.
    QTest::newRow("script with content goes") << "x<script>alert(1)</script>y"
                                              << "xy";
    QTest::newRow("style sheet goes") << "x<style>p{background:url(file:///a)}</style>y"
                                      << "xy";
    QTest::newRow("linked style sheet goes") << "<link rel=\"stylesheet\" href=\"file:///a.css\">x"
                                             << "x";
    QTest::newRow("background attribute goes")
        << "<table background=\"file:///a.png\"><tr><td>1</td></tr></table>"
        << "<table><tr><td>1</td></tr></table>";
    QTest::newRow("style with a picture goes")
        << "<p style=\"background-image: url(file:///a.png)\">x</p>"
        << "<p>x</p>";
    QTest::newRow("quiet style stays") << "<p style=\"color: #ff0000\">x</p>"
                                       << "<p style=\"color: #ff0000\">x</p>";
    QTest::newRow("event handler goes") << "<p onclick=\"x()\">x</p>"
                                        << "<p>x</p>";
    // No > follows before the input ends, so there is no tag to drop. The < is escaped and the
    // rest stays as text.
    QTest::newRow("unfinished tag becomes text") << "a <img src=file:///x"
                                                 << "a &lt;img src=file:///x";
    QTest::newRow("comment goes") << "a<!-- <img src=file:///x> -->b"
                                  << "ab";
    // The second pass in cleaning() also shows that &lt; is left alone and does not become
    // &amp;lt;.
    QTest::newRow("less-than in text stays text") << "3 < 4"
                                                  << "3 &lt; 4";
    // The > inside alt must not end the tag, or the src after it would be lost and spill out as
    // text. This alt is dropped from the result, while alt="c" in the next row is kept.
    QTest::newRow("quoted greater-than does not end the tag")
        << "<img alt=\"a > b\" src=\"https://oefen.example.nl/1.png\">c"
        << "<img src=\"https://oefen.example.nl/1.png\">c";
    // The quote in a("b belongs to no value and the one before c is never closed. The tag still
    // ends at the > after c: the odd names go, alt is written out with both quotes, and d is text.
    QTest::newRow("quote that opens no value")
        << "<img src=\"https://oefen.example.nl/1.png\" a(\"b alt=\"c>d"
        << "<img src=\"https://oefen.example.nl/1.png\" alt=\"c\">d";
    // Font sizes end up between 12 and 36 pixels; this row meets the upper bound and the next one
    // the lower.
    QTest::newRow("huge font size is clamped") << "<p style=\"font-size:60000px\">W</p>"
                                               << "<p style=\"font-size: 36px\">W</p>";
    QTest::newRow("tiny font size is clamped") << "<span style=\"font-size: 1px\">w</span>"
                                               << "<span style=\"font-size: 12px\">w</span>";
    // At 96 pixels and 72 points to the inch, 12 points are 12 * 96 / 72 = 16 pixels.
    QTest::newRow("points become pixels") << "<span style=\"font-size:12pt\">w</span>"
                                          << "<span style=\"font-size: 16px\">w</span>";
    // A negative size is dropped, not raised to 12. With no declaration left, the style attribute
    // goes as well.
    QTest::newRow("negative font size goes") << "<p style=\"font-size:-40px\">W</p>"
                                             << "<p>W</p>";
    QTest::newRow("layout properties go")
        << "<p style=\"line-height:9000%; letter-spacing:500px; margin-left:-9999px; "
           "color:Red; font-weight:bold\">W</p>"
        << "<p style=\"color: red; font-weight: bold\">W</p>";
    QTest::newRow("last declaration of a property counts")
        << "<b style=\"color:red;color:blue\">x</b>"
        << "<b style=\"color: blue\">x</b>";
    // Too large is cut to the limit: width 999999 to 1200, border 500 to 8, cellpadding 90000 to
    // 20, colspan 100000 to 20, 250% to 100%. The negative cellspacing is dropped whole, and 40px
    // loses its unit.
    QTest::newRow("sizes of tables and cells are clamped")
        << "<table width=\"999999\" border=\"500\" cellpadding=\"90000\" cellspacing=\"-1\">"
           "<tr><td colspan=\"100000\" width=\"250%\" height=\"40px\">1</td></tr></table>"
        << "<table width=\"1200\" border=\"8\" cellpadding=\"20\">"
           "<tr><td colspan=\"20\" width=\"100%\" height=\"40\">1</td></tr></table>";
    // Zero is raised to 1 here, unlike a negative size, which is dropped.
    QTest::newRow("image sizes are clamped")
        << "<img src=\"https://oefen.example.nl/1.png\" width=\"70000\" height=\"0\">"
        << "<img src=\"https://oefen.example.nl/1.png\" width=\"1200\" height=\"1\">";
    // The size of a font tag is not clamped: 100000 goes, +2 stays. Colours come out in lower
    // case.
    QTest::newRow("font size out of its steps goes")
        << "<font size=\"100000\" color=\"#00FF00\" face=\"Inter\">x</font><font "
           "size=\"+2\">y</font>"
        << "<font color=\"#00ff00\" face=\"Inter\">x</font><font size=\"+2\">y</font>";
    QTest::newRow("unknown tags go, their text stays") << "<marquee><blink>x</blink></marquee>"
                                                       << "x";
    // Of eight tables the outer six keep their tags. The inner two also lose their rows, cells and
    // closing tags, so what remains is still balanced.
    QTest::newRow("tables nested deeper than six lose their tags")
        << QString("<table><tr><td>").repeated(8) + "x" + QString("</td></tr></table>").repeated(8)
        << QString("<table><tr><td>").repeated(6) + "x" + QString("</td></tr></table>").repeated(6);
    // Of 202 breaks the first 200 stay and the last two each become a space, which keeps the words
    // apart.
    QTest::newRow("line breaks past two hundred become spaces")
        << QString("a<br>").repeated(202) << QString("a<br>").repeated(200) + "a a ";
    QTest::newRow("stray closing tag goes") << "</table>x</div>"
                                            << "x";
}

void RichTextGuardTest::cleaning()
{
    QFETCH(QString, html);
    QFETCH(QString, cleaned);

    QCOMPARE(RichTextCleaner::clean(html, service), cleaned);
    // Cleaning cleaned text must change nothing, so running it twice does no harm.
    QCOMPARE(RichTextCleaner::clean(cleaned, service), cleaned);
}

void RichTextGuardTest::nothingButServiceImagesIsRequested_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QStringList>("requested");

    // This row shows that the recorder does see requests; without it the empty list below would
    // prove little.
    QTest::newRow("service image") << "<img src=\"https://oefen.example.nl/1.png\">"
                                   << QStringList { "https://oefen.example.nl/1.png" };
    QTest::newRow("every other way to load a file")
        << "<img src=file:///a.png><link rel=stylesheet href=file:///b.css>"
           "<table background=file:///c.png><tr><td background=file:///d.png>x</td></tr></table>"
           "<p style=\"background-image:url(file:///e.png)\">y</p>"
           "<style>@import url(file:///f.css);</style>"
        << QStringList {};
}

void RichTextGuardTest::nothingButServiceImagesIsRequested()
{
    QFETCH(QString, html);
    QFETCH(QStringList, requested);

    RecordingDocument document;
    document.setHtml(RichTextCleaner::clean(html, service));
    // An image is asked for when it is laid out, not just parsed. Setting a width, making the
    // layout and reading the size bring that about before the list is compared.
    document.setTextWidth(400);
    document.documentLayout();
    (void)document.size();
    document.asked.removeDuplicates();
    QCOMPARE(document.asked, requested);
}

void RichTextGuardTest::readable_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("text");

    QTest::newRow("tags and references") << "<p>R&amp;D <b>is</b> &lt;leuk&gt;</p>"
                                         << "R&D is <leuk>";
    QTest::newRow("plain text") << "3 < 4 & 5"
                                << "3 < 4 & 5";
    // An inline tag adds no space, so the question mark stays against the word.
    QTest::newRow("inline tags keep the punctuation beside them")
        << "<p>De <b>stad</b>? Ik <i>weet</i>. De <u>spelling</u>: daar</p>"
        << "De stad? Ik weet. De spelling: daar";
    // The end of a paragraph and a br each part words by one space, with none left at either end.
    QTest::newRow("blocks and breaks part the words") << "<p>een</p><p>twee<br>drie</p>"
                                                      << "een twee drie";
    QTest::newRow("script content is not read") << "a<script>b</script>c"
                                                << "ac";
}

void RichTextGuardTest::readable()
{
    QFETCH(QString, html);
    QFETCH(QString, text);

    QCOMPARE(RichTextGuard::readable(html), text);
}

// Text layout needs fonts, hence a main with a GUI application.
QTEST_MAIN(RichTextGuardTest)
#include "tst_rich_text_guard.moc"
