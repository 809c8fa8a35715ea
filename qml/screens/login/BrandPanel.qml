import QtQuick
import QtQuick.Layouts
import Veltora

// The login screen's brand side: logo, headline, intro and, in full, three selling points on
// the hero background.
BrandHeroBackground {
    id: panel

    property bool compact
    // A soft dark edge under the white texts, for the bright parts of the hero image.
    readonly property color shadowColor: Theme.textShadow

    objectName: "brandPanel"
    imageUrl: SessionScope.session.heroImageUrl
    overlayStrength: 0.78

    Item {
        implicitWidth: content.implicitWidth + 2 * content.anchors.margins
        implicitHeight: content.implicitHeight + 2 * content.anchors.margins

        ColumnLayout {
            id: content

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.margins: panel.compact ? 24 : 40
            spacing: panel.compact ? 10 : 16

            Rectangle {
                implicitWidth: logo.implicitWidth + 20
                implicitHeight: logo.implicitHeight + (panel.compact ? 12 : 16)
                radius: 10
                color: Theme.surface

                BrandLogo {
                    id: logo

                    anchors.centerIn: parent
                    height: panel.compact ? 26 : 32
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.topMargin: panel.compact ? 4 : 12
                spacing: panel.compact ? 6 : 12

                DisplayText {
                    Layout.fillWidth: true
                    text: BrandInfo.headline
                    heading: true
                    size: panel.compact ? 22 : 32
                    color: Theme.textOnColor
                    style: Text.Raised
                    styleColor: panel.shadowColor
                    wrapMode: Text.Wrap
                }

                BodyText {
                    Layout.fillWidth: true
                    text: BrandInfo.intro
                    color: Theme.textOnColor
                    size: panel.compact ? 14 : 15
                    lineHeight: 1.3
                    style: Text.Raised
                    styleColor: panel.shadowColor
                    wrapMode: Text.Wrap
                }
            }

            ColumnLayout {
                objectName: "featureLines"
                Layout.fillWidth: true
                Layout.topMargin: 12
                visible: !panel.compact
                spacing: 12

                FeatureLine {
                    Layout.fillWidth: true
                    iconName: "check_circle"
                    text: qsTr("Oefenen met directe uitleg")
                }

                FeatureLine {
                    Layout.fillWidth: true
                    iconName: "timer"
                    text: qsTr("Proefexamens met timer")
                }

                FeatureLine {
                    Layout.fillWidth: true
                    iconName: "insights"
                    text: qsTr("Scores per onderwerp")
                }
            }
        }
    }
}
