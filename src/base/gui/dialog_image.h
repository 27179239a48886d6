#pragma once

class QWidget;

namespace vesk {

// "Copy Dialog Image to Clipboard": puts a picture of the widget (a dialog
// with its frame contents) on the clipboard as an image, at the screen's
// device pixel ratio so that it stays crisp on high-DPI screens.
void copyDialogImageToClipboard(QWidget* widget);

}  // namespace vesk
