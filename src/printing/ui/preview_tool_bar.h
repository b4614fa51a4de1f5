#pragma once

class QAction;
class QPrintPreviewDialog;

// Leaves on the preview's tool bar only what serves a page of the form, with
// the print button first and labelled, so that it is in sight however
// narrow the window: fitting and zooming. The page is one portrait A4 sheet
// whose paper, orientation and margins are fixed, so neither the
// orientation buttons nor the page set-up nor the page navigation and
// multi-page views are offered. Returns the print action, or nullptr when
// the tool bar is not as expected.
QAction *keepFormTools(QPrintPreviewDialog &preview);
