import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.SignCheck

// Where a note is to lie in the photo, for which this node stands.
Node {
    id: frame

    property int value
    property bool tilted: false
    // The help lays the note itself into the frame.
    property bool showsNote: parent.showsNotes
    readonly property string view: tilted ? "tilted" : "straight"

    objectName: "Frame " + value + " " + view
    dock: Node.Fill
    active: false

    RawImage {
        objectName: "SampleNote"
        dock: Node.Fill
        active: frame.showsNote

        PictureWhileShown { path: `Image/SignCheck/${frame.value}/${frame.view}_note.png` }
    }
    RawImage {
        dock: Node.Fill

        PictureWhileShown { path: `Image/SignCheck/${frame.value}/${frame.view}_frame.png` }
    }
}
