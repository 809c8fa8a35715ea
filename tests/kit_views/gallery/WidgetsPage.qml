import QtQuick
import QtQuick.Layouts
import Veltora

Flickable {
    contentHeight: body.implicitHeight

    PageBody {
        id: body

        width: parent.width
        maxWidth: 1000

        ColumnLayout {
            spacing: 16

            PageHeader { Layout.fillWidth: true; title: "Scores"; subtitle: "Al je oefeningen en proefexamens." }

            AppCard {
                Layout.fillWidth: true

                ColumnLayout {
                    spacing: 14

                    SectionTitle { Layout.fillWidth: true; title: "Per onderwerp"; trailing: "zwakste eerst" }

                    RowLayout {
                        spacing: 20
                        ScoreRing { percent: 49.5; passed: false; size: 108 }
                        ScoreRing { percent: 82; passed: true; size: 128 }
                        ScoreRing { percent: 0; passed: false; size: 108 }
                        ColumnLayout {
                            Pill { label: "Oefening"; color: Theme.deepRed; background: Theme.redTint }
                            Pill { label: "Examen"; color: Theme.amber; background: Theme.lightAmber }
                            Pill { label: "Voldoende"; color: Theme.green; background: Theme.lightGreen }
                            Pill { label: "Onvoldoende"; color: Theme.errorRed; background: Theme.lightErrorRed }
                        }
                    }

                    ScoreBar { Layout.fillWidth: true; correct: 3; total: 4 }
                    ScoreBar { Layout.fillWidth: true; correct: 4; total: 4 }
                    ScoreBar { Layout.fillWidth: true; correct: 0; total: 4 }
                    ScoreBar { Layout.fillWidth: true; correct: 0; total: 0 }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                StatTile { Layout.fillWidth: true; label: "Gemaakt"; value: "12" }
                StatTile { Layout.fillWidth: true; label: "Gemiddelde score"; value: "68%"; color: Theme.brandRed }
                StatTile { Layout.fillWidth: true; label: "Examens voldoende"; value: "3 / 5"; color: Theme.green }
            }

            AppCard {
                Layout.fillWidth: true

                ColumnLayout {
                    spacing: 12
                    SubjectCrumb { Layout.fillWidth: true; mainSubject: "Verkeersregels"; subject: "Voorrang op kruispunten" }
                    SubjectCrumb { Layout.fillWidth: true; mainSubject: "  "; subject: "Alleen een onderwerp" }
                    HtmlText { Layout.fillWidth: true; html: "<p>Wat betekent dit <b>bord</b>?</p><ul><li>Stoppen</li><li>Voorrang geven</li></ul>"; font: Theme.display(19, Theme.ink, Font.DemiBold) }
                    HtmlText { Layout.fillWidth: true; html: "Tom & Jerry < plain? no: a & b stays plain" }
                    RowLayout {
                        spacing: 12
                        RoundedImage { url: ""; size: 52; radius: 12 }
                        RoundedImage { url: BrandInfo.markSource; size: 52; radius: 12 }
                        RoundedImage { url: "file:///nonexistent.png"; size: 38; radius: 8 }
                    }
                }
            }

            AppCard {
                Layout.fillWidth: true
                Layout.preferredHeight: 260

                ErrorView { message: "Geen verbinding met de server. Controleer je internetverbinding." }
            }
        }
    }
}
