/*
 * Builds the floor's main window for start-up: a stack of four scroll pages, each a two-column
 * grid of the positions' captions and plain Qt fields chosen by their kind. Widgets are made
 * without parents and handed to layouts and containers that take them over, so only the returned
 * window has to be kept.
 */
#include "support/floor_window.h"

#include "declaration/positions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>

namespace {

QWidget *fieldOf(const Position &p)
{
    // Choice and editable-list positions get a combo box filled with their items, editable only
    // for the list. Check marks and yes/no boxes get a check box that carries the caption. Every
    // other kind gets a line edit.
    switch (p.kind) {
    case PositionKind::Choice:
    case PositionKind::EditableList: {
        auto *box = new QComboBox;
        box->setEditable(p.kind == PositionKind::EditableList);
        box->addItems(p.items);
        return box;
    }
    case PositionKind::CheckMark:
    case PositionKind::YesNoBox:
        return new QCheckBox(p.caption);
    default:
        return new QLineEdit;
    }
}

// One page: each position's caption beside its field, one row each, in a
// white scroll box.
QScrollArea *floorPage(int page)
{
    auto *content = new QWidget;
    auto *grid = new QGridLayout(content);
    int row = 0;
    for (const Position &p : positions()) {
        if (p.page != page)
            continue;
        // A group caption takes a full-width row of its own above the position's row.
        if (!p.groupCaption.isEmpty()) {
            auto *group = new QLabel(p.groupCaption);
            group->setWordWrap(true);
            grid->addWidget(group, row++, 0, 1, 2);
        }
        auto *caption = new QLabel(p.caption);
        caption->setWordWrap(true);
        grid->addWidget(caption, row, 0);
        grid->addWidget(fieldOf(p), row, 1);
        ++row;
    }
    // The stretch in the row after the last one keeps all rows packed at the top.
    grid->setRowStretch(row, 1);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    return scroll;
}

} // namespace

std::unique_ptr<QMainWindow> floorWindow()
{
    auto window = std::make_unique<QMainWindow>();
    auto *pages = new QStackedWidget;
    for (int page = 1; page <= 4; ++page)
        pages->addWidget(floorPage(page));
    window->setCentralWidget(pages);
    // Called only so that the window creates its status bar.
    window->statusBar();
    window->resize(777, 700);
    return window;
}
