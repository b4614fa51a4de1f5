#pragma once

class QPrintPreviewDialog;

// Sizes a print preview so that a value can be read as soon as it opens:
// most of the screen's height, and wide enough that the page, fitted to the
// window's width, shows at four fifths of its printed size or more. Only the
// screen decides; nothing is remembered from one preview to the next.
void sizePreviewForReading(QPrintPreviewDialog &preview);
