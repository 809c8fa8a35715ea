import QtQuick
import QtQuick.Layouts
import Veltora

// The login screen's form side: fields, error box with its extra button, sign-in, demo entry
// and the shop link. All decisions are the state object's.
Item {
    id: form

    required property LoginScreenState screenState
    property bool wide
    // The form's heading and its button say the same.
    readonly property string signInText: qsTr("Inloggen")

    implicitHeight: column.implicitHeight + 2 * column.anchors.margins

    Component.onCompleted: emailField.forceActiveFocus()

    ColumnLayout {
        id: column

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: form.wide ? 40 : 24
        spacing: 16

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 6

            DisplayText {
                Layout.fillWidth: true
                text: form.signInText
                heading: true
                size: 28
            }

            BodyText {
                Layout.fillWidth: true
                text: qsTr("Gebruik hetzelfde account als op de website.")
                color: Theme.textMuted
                wrapMode: Text.Wrap
            }
        }

        AppTextField {
            id: emailField

            objectName: "emailField"
            Layout.fillWidth: true
            Layout.topMargin: 8
            label: qsTr("E-mailadres")
            leadingIconName: "mail"
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            text: form.screenState.email
            errorText: form.screenState.emailError
            onTextChanged: form.screenState.email = text
            onAccepted: passwordField.forceActiveFocus()
        }

        AppTextField {
            id: passwordField

            objectName: "passwordField"
            Layout.fillWidth: true
            label: qsTr("Wachtwoord")
            leadingIconName: "lock"
            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            echoMode: form.screenState.passwordShown ? TextInput.Normal : TextInput.Password
            text: form.screenState.password
            errorText: form.screenState.passwordError
            onTextChanged: form.screenState.password = text
            onAccepted: form.screenState.login()
            trailing: IconToolButton {
                objectName: "passwordToggle"
                iconName: form.screenState.passwordToggleIcon
                tooltip: form.screenState.passwordToggleTooltip
                iconColor: Theme.textSecondary
                onClicked: form.screenState.togglePassword()
            }
        }

        ErrorBox {
            objectName: "errorBox"
            Layout.fillWidth: true
            visible: form.screenState.error !== ""
            message: form.screenState.error
        }

        OrderButton {
            objectName: "orderButton"
            Layout.fillWidth: true
            visible: form.screenState.orderButtonShown
            label: form.screenState.orderButtonLabel
            filled: false
        }

        // Made only when offered, after an automatic sign-in failed: most starts never show it.
        Loader {
            Layout.fillWidth: true
            active: form.screenState.retryButtonShown
            visible: active

            sourceComponent: OutlinedButton {
                objectName: "retryButton"
                text: CommonTexts.tryAgain
                iconName: "refresh"
                busy: form.screenState.retrying
                onClicked: form.screenState.retryAutoLogin()
            }
        }

        FilledButton {
            objectName: "signInButton"
            Layout.fillWidth: true
            Layout.topMargin: 4
            text: form.signInText
            busy: form.screenState.busy
            enabled: form.screenState.actionsEnabled
            onClicked: form.screenState.login()
        }

        ColumnLayout {
            objectName: "demoEntry"
            Layout.fillWidth: true
            visible: form.screenState.demoEntryShown
            spacing: 12

            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 1
                    color: Theme.faintLine
                }

                CaptionText {
                    text: qsTr("of")
                    color: Theme.textMuted
                }

                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 1
                    color: Theme.faintLine
                }
            }

            OutlinedButton {
                objectName: "demoButton"
                Layout.fillWidth: true
                text: qsTr("Probeer de demo zonder account")
                iconName: "play_arrow"
                busy: form.screenState.demoBusy
                enabled: form.screenState.actionsEnabled
                onClicked: form.screenState.demo()
            }

            ErrorBox {
                objectName: "demoErrorBox"
                Layout.fillWidth: true
                visible: form.screenState.demoError !== ""
                message: form.screenState.demoError
            }

            CaptionText {
                Layout.fillWidth: true
                text: qsTr("Oefen gratis met een aantal voorbeeldvragen.")
                color: Theme.textMuted
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: 4
            implicitHeight: 1
            color: Theme.faintLine
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            BodyText {
                Layout.fillWidth: true
                text: qsTr("Nog geen account?")
                color: Theme.textSecondary
            }

            TextButton {
                objectName: "orderLink"
                text: qsTr("Bestellen")
                iconName: "shopping_cart"
                onClicked: SessionScope.orderPage.open()
            }
        }
    }
}
