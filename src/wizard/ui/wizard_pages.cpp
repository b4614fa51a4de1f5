/*
 * Builds the wizard's nine fixed-size pages into a stacked widget, one page per number from 1 to
 * 9, each with a coloured header strip and a body chosen by that number. The builder names every
 * control after its declaration position, gives it a tooltip, an accessible description and a help
 * context, and appends it to a caller-owned focus list in the order it is created, so creation
 * order is Tab order. Help and copy buttons come from tables keyed by the row number they follow.
 * Pages 4, 6 and 7 are laid out from the group table as stacked frames whose columns line up
 * across groups. Mnemonics are given per page once its body exists, and a few hidden fields are
 * created on the owner after all pages.
 */
#include "wizard/ui/wizard_pages.h"

#include "declaration/justification.h"
#include "declaration/positions.h"
#include "windows/accessible_controls.h"
#include "windows/justification_memo.h"
#include "windows/mnemonics.h"
#include "windows/nip_warning.h"
#include "wizard/wizard_groups.h"
#include "wizard/wizard_record.h"
#include "wizard/wizard_rules.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

// Built on the first call and kept for the program's life; buttonAfter finds an entry by the row
// number it stands beside, so each number should appear at most once here.
const std::vector<HelpButton> &wizardHelpButtons()
{
    static const std::vector<HelpButton> buttons{
        {u"BitBtn16"_s, 22, u"Zobacz art.100 ust.1 pkt 4 ustawy."_s, 1001, 129},
        {u"BitBtn10"_s, 24, u"Zobacz art.129 ustawy."_s, 129, 129},
        {u"BitBtn15"_s, 36, u"Zobacz art.33 ustawy."_s, 33, 129},
        {u"BitBtn14"_s, 40, u"Zobacz art.28b ustawy."_s, 1002, 1034},
        {u"BitBtn11"_s, 44, u"Zobacz art.103 ust.3 ustawy."_s, 1034, 1034},
        {u"BitBtn1"_s, 48, u"Zobacz art.113 ust.5 ustawy."_s, 2, 2},
        {u"BitBtn3"_s, 66, u"Zobacz art.119  ustawy."_s, 4, 4},
        {u"BitBtn4"_s, 67, u"Zobacz art.120 ust.4 ustawy."_s, 5, 5},
        {u"BitBtn5"_s, 68, u"Zobacz art.122 ustawy."_s, 6, 6},
        {u"BitBtn6"_s, 69, u"Zobacz art.136 ustawy."_s, 7, 7},
    };
    return buttons;
}

namespace {

// Width of every amount field, and the narrowest an amount column may be on the group pages.
constexpr int AmountWidth = 110;
// Left offset of each group frame; a frame is the page width less twice this.
constexpr int GroupMargin = 8;

// The selectors match on the dynamic "role" property that the builder sets on each widget when it
// makes it. The read-only rule styles the computed refund amounts on page 9.
const char PageStyle[] = R"(
    QWidget[role="page"] { background: white; }
    QFrame[role="header"] { background: #3c5a8c; }
    QFrame[role="header"] QLabel { color: white; font-weight: bold; }
    QFrame[role="group"] { background: #f4f4f4; border: 1px solid #c0c0c0; }
    QLabel[role="groupCaption"] { font-weight: bold; }
    QLabel[role="column"] { color: #303030; }
    QLabel[role="note"] { color: #505050; }
    QLineEdit[readOnly="true"] { background: #e8e8e8; color: #303030; border: 1px solid #b0b0b0; }
)";

// Holds the widget that receives the hidden fields and a reference to the caller's focus list,
// which must outlive the builder; every takesFocus call appends to that list.
class WizardPageBuilder
{
public:
    WizardPageBuilder(QWidget *owner, QList<QWidget *> &focus) : m_owner(owner), m_focus(focus) {}

    // n must be 1 to 9: headerCaption indexes its table with n - 1, and the switch builds a body
    // only for those numbers.
    QWidget *page(int n)
    {
        auto *page = new QWidget;
        page->setObjectName(u"TabSheet"_s + QString::number(n));
        page->setProperty("role", QByteArray("page"));
        page->setAttribute(Qt::WA_StyledBackground);
        // Set on the page so that it cascades to every control the body adds below it.
        page->setStyleSheet(QString::fromLatin1(PageStyle));
        page->setFixedSize(WizardPageWidth, WizardPageHeight);

        auto *header = new QFrame(page);
        header->setProperty("role", QByteArray("header"));
        header->setObjectName(u"PanelHeader"_s + QString::number(n));
        header->setGeometry(0, 0, WizardPageWidth, WizardHeaderHeight);
        auto *caption = new QLabel(headerCaption(n), header);
        caption->setObjectName(QString::fromLatin1(HeaderNamePrefix) + QString::number(n));
        caption->setGeometry(10, 0, WizardPageWidth - 20, WizardHeaderHeight);
        QFont bold = caption->font();
        bold.setBold(true);
        bold.setPointSizeF(bold.pointSizeF() * 1.15);
        caption->setFont(bold);

        switch (n) {
        case 1: buildPurposeAndPeriod(page); break;
        case 2: buildHeaderData(page); break;
        case 3: buildQuestions(page, {1, 2, 3}); break;
        case 4:
        case 6:
        case 7: buildGroups(page, n); break;
        case 5: buildQuestions(page, {8, 5, 6, 7, 4}); break;
        case 8: buildAdditionalInformation(page); break;
        case 9: buildRefund(page); break;
        }
        // Runs last because it scans the finished page's children for labelled fields and buttons.
        giveMnemonics(page);
        return page;
    }

    // Every labelled field, button and box of the page is reached with Alt
    // and a letter of its own; the letters of the wizard's buttons ("Anuluj",
    // "< Wstecz", "Dalej >", on the last pages "Zakończ") are not given.
    static void giveMnemonics(QWidget *page)
    {
        // A label counts only when it has a buddy, since its letter must focus a control; every
        // QAbstractButton counts, so check boxes and radio buttons are included too.
        QList<QWidget *> controls;
        for (QWidget *w : page->findChildren<QWidget *>()) {
            const auto *l = qobject_cast<QLabel *>(w);
            if ((l && l->buddy()) || qobject_cast<QAbstractButton *>(w))
                controls.append(w);
        }
        // Pages 8 and 9 also keep back "z", the letter of the finishing button shown there, so no
        // field on them takes it.
        const bool mayFinish = page->objectName() == u"TabSheet8"_s || page->objectName() == u"TabSheet9"_s;
        ::giveMnemonics(controls, QString::fromUtf16(WizardButtonMnemonics) + (mayFinish ? u"z"_s : QString()));
    }

    // Children of the owner, never of a page, and never added to the focus list: they exist only
    // so that code finding fields by name also finds these, while the user never sees them.
    void hiddenFields()
    {
        for (const QString &name : {u"p_45"_s, u"p_46"_s, u"p_55"_s, u"p_58"_s, u"p_59"_s, CashRegistersTyped}) {
            auto *edit = new QLineEdit(m_owner);
            edit->setObjectName(name);
            edit->hide();
        }
    }

private:
    // Page n takes entry n - 1, so page 4 shows "Sprzedaż" and page 9 "Zwrot podatku".
    static QString headerCaption(int n)
    {
        static const QString captions[] = {
            u"Deklaracja"_s, u"Dane nagłówka"_s, u"Informacje - Podatek należny"_s, u"Sprzedaż"_s,
            u"Informacje - Podatek naliczony"_s, u"Nabycie"_s, u"Pozostałe odliczenia"_s,
            u"Informacje dodatkowe "_s, u"Zwrot podatku"_s,
        };
        return captions[n - 1];
    }

    // The page's body below the header strip, laid out top to bottom.
    static QVBoxLayout *body(QWidget *page)
    {
        auto *area = new QWidget(page);
        area->setGeometry(0, WizardHeaderHeight, WizardPageWidth, WizardPageHeight - WizardHeaderHeight);
        auto *column = new QVBoxLayout(area);
        column->setContentsMargins(16, 12, 16, 8);
        column->setSpacing(6);
        return column;
    }

    static QLabel *label(const QString &text, const char *role = nullptr)
    {
        // Plain text stops a caption from being read as rich text; keepShortWordsWithNext changes
        // the text before it is wrapped.
        auto *l = new QLabel(keepShortWordsWithNext(text));
        l->setWordWrap(true);
        l->setTextFormat(Qt::PlainText);
        if (role)
            l->setProperty("role", QByteArray(role));
        return l;
    }

    // Scales to 88%, so a 10 pt face becomes 8.8 pt; a face sized in pixels reports a non-positive
    // point size and is returned unchanged.
    static QFont smaller(QFont f)
    {
        if (f.pointSizeF() > 0)
            f.setPointSizeF(f.pointSizeF() * 0.88);
        return f;
    }

    // The order of these calls is the order of the focus list the caller receives.
    void takesFocus(QWidget *w) { m_focus.append(w); }

    // An empty hint keeps any tooltip the widget already has. A known position also gets its
    // accessible description, and every widget passed here joins the focus list.
    void withHint(QWidget *w, const QString &name, const QString &hint)
    {
        w->setObjectName(name);
        if (!hint.isEmpty())
            w->setToolTip(hint);
        if (const Position *p = findPosition(name))
            describePosition(w, *p);
        w->setProperty(HelpContextProperty, FieldHelpContext);
        takesFocus(w);
    }

    // A name with no position gets no hint and the default alignment and width; amount positions
    // are right-aligned at AmountWidth so columns of numbers line up.
    QLineEdit *edit(const QString &name)
    {
        auto *e = new QLineEdit;
        const Position *p = findPosition(name);
        withHint(e, name, p ? p->hint : QString());
        if (p && p->isAmount()) {
            e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            e->setFixedWidth(AmountWidth);
        }
        return e;
    }

    QWidget *field(const QString &name)
    {
        // The position is dereferenced unchecked, so the name must be a known position.
        const Position &p = *findPosition(name);
        if (p.kind == PositionKind::Choice || p.kind == PositionKind::EditableList) {
            auto *box = new QComboBox;
            box->addItems(p.items);
            // An editable list starts blank (index -1) and NoInsert keeps typed text out of the
            // list, so the offered items stay fixed.
            if (p.kind == PositionKind::EditableList) {
                box->setEditable(true);
                box->setInsertPolicy(QComboBox::NoInsert);
                box->setCurrentIndex(-1);
            }
            withHint(box, name, p.hint);
            return box;
        }
        return edit(name);
    }

    // Not auto-default, so Enter in a field never presses it; its 24 px width fits the button
    // column of the group pages.
    QPushButton *smallButton(const QString &name, const QString &icon, const QString &hint, int helpContext,
                             const QString &accessibleName)
    {
        auto *b = new QPushButton(QIcon(icon), QString());
        b->setObjectName(name);
        b->setToolTip(hint);
        describeControl(b, accessibleName, hint);
        b->setFixedSize(24, 22);
        b->setAutoDefault(false);
        b->setProperty(HelpContextProperty, helpContext);
        return b;
    }

    // The help or copy button that follows the row of that position.
    QPushButton *buttonAfter(int number)
    {
        // Help buttons are searched first, then copy buttons, and the first match wins. For
        // example, row 44 gets BitBtn11 from the help table, and a row in neither table gets null,
        // so no button is placed.
        for (const HelpButton &h : wizardHelpButtons())
            if (h.beside == number)
                return smallButton(h.name, u":/icons/help.svg"_s, h.hint, h.helpContext, helpButtonName(h));
        for (const WizardCopyButton &c : wizardCopyButtons())
            if (c.copy.row == number) {
                QPushButton *b = smallButton(c.copy.name, u":/icons/copy.svg"_s,
                                             u"Przepisz nadwyżkę podatku."_s, FieldHelpContext,
                                             copyButtonName(c.copy));
                // A copy button's starting visibility comes from its table entry, not from the
                // page.
                b->setVisible(c.copy.visible);
                return b;
            }
        return nullptr;
    }

    // A row's label, with its second line under it in the same face, and
    // the label's first field as its buddy.
    QWidget *rowLabel(const QString &text, const QString &note, const QFont &font, QWidget *buddy)
    {
        auto *box = new QWidget;
        auto *lines = new QVBoxLayout(box);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(0);
        QLabel *first = label(text);
        first->setFont(font);
        // A row without fields passes a null buddy and its label is left unlinked, so it gets no
        // mnemonic.
        if (buddy)
            labelControl(first, buddy);
        lines->addWidget(first);
        if (!note.isEmpty()) {
            QLabel *second = label(note, "note");
            second->setFont(font);
            lines->addWidget(second);
        }
        return box;
    }

    // The width of a page's amount columns: a field's, or more where a
    // heading needs it. A heading breaks only before its unit ("w zł"), so on
    // a page of two columns each is as wide as the longest heading without
    // its unit; on a page of one column (page 7) the heading stands on one
    // line.
    static int amountColumnWidth(int page, bool twoColumns, const QFont &font)
    {
        const QFontMetrics metrics(font);
        int width = AmountWidth;
        for (const WizardGroup &g : wizardGroups()) {
            if (g.page != page)
                continue;
            for (QString heading : {g.leftHeading, g.rightHeading}) {
                heading = heading.trimmed();
                // Removes the five characters of " w zł", the unit that may wrap onto its own
                // line; the 8 px added below keeps the heading clear of the column's edge.
                if (twoColumns && heading.endsWith(u" w zł"_s))
                    heading.chop(5);
                width = std::max(width, metrics.horizontalAdvance(heading) + 8);
            }
        }
        return width;
    }

    // Pages 4, 6 and 7: groups placed by the page's layout rule, each a grid
    // of a label column, the two amount columns and a button column. The
    // columns have the same widths in every group of a page and no spacing
    // between them (each column holds its gap), so that a column stands at
    // the same place in every group, whether or not the group has fields
    // in the other columns or buttons beside its rows.
    void buildGroups(QWidget *page, int n)
    {
        // A page whose amounts all stand in the tax column (page 7) gives
        // the labels the room of the other column.
        bool leftColumn = false;
        // Scans every group but counts only rows of this page; one row with a left-column position
        // is enough to keep that column.
        for (const WizardGroup &g : wizardGroups())
            for (const WizardRow &r : g.rows)
                leftColumn = leftColumn || (g.page == n && r.left);
        const QFont font = smaller(page->font());
        const int columnWidth = amountColumnWidth(n, leftColumn, font);
        constexpr int Gap = 6;
        constexpr int ButtonWidth = 24;
        const int groupWidth = WizardPageWidth - 2 * GroupMargin;
        int top = WizardHeaderHeight;
        for (const WizardGroup &g : wizardGroups()) {
            if (g.page != n)
                continue;
            auto *frame = new QFrame(page);
            frame->setObjectName(g.name);
            frame->setProperty("role", QByteArray("group"));
            auto *grid = new QGridLayout(frame);
            // A group given a fixed height in the table gets tighter top and bottom margins (1 px
            // instead of 3).
            grid->setContentsMargins(8, g.height ? 1 : 3, 6, g.height ? 1 : 3);
            grid->setHorizontalSpacing(0);
            grid->setVerticalSpacing(2);
            grid->setColumnStretch(0, 1);
            // A zero minimum for column 1 on page 7 lets the stretched label column take that
            // room.
            grid->setColumnMinimumWidth(1, leftColumn ? Gap + columnWidth : 0);
            grid->setColumnMinimumWidth(2, Gap + columnWidth);
            grid->setColumnMinimumWidth(3, Gap + ButtonWidth);
            const auto place = [grid](QWidget *w, int row, int column) {
                grid->addWidget(w, row, column, Qt::AlignRight | Qt::AlignVCenter);
            };
            int row = 0;
            // A caption row is added only when there is a caption or a tax-column heading; a left
            // heading alone does not add one.
            if (!g.caption.isEmpty() || !g.rightHeading.isEmpty()) {
                QLabel *caption = label(g.caption, "groupCaption");
                caption->setFont(font);
                grid->addWidget(caption, row, 0);
                for (auto [column, text] : {std::pair{1, g.leftHeading}, {2, g.rightHeading}}) {
                    if (text.isEmpty())
                        continue;
                    QLabel *heading = label(text.trimmed(), "column");
                    heading->setFont(font);
                    heading->setAlignment(Qt::AlignCenter);
                    heading->setFixedWidth(columnWidth);
                    place(heading, row, column);
                }
                ++row;
            }
            for (const WizardRow &r : g.rows) {
                if (r.subheading) {
                    QLabel *sub = label(r.label, "groupCaption");
                    sub->setFont(font);
                    // A subheading spans all four columns and adds no fields.
                    grid->addWidget(sub, row++, 0, 1, 4);
                    continue;
                }
                int last = 0;
                QWidget *first = nullptr;
                // Each field sits centred in a cell of the column's width, so fields of different
                // widths still share a centre line. last ends as the right position when there is
                // one, otherwise the left, so the row's button follows the tax column's position;
                // first, the left field when present, becomes the label's buddy.
                for (auto [column, number] : {std::pair{1, r.left}, {2, r.right}}) {
                    if (!number)
                        continue;
                    QLineEdit *e = edit(positionName(number));
                    e->setFont(font);
                    auto *cell = new QWidget;
                    cell->setFixedWidth(columnWidth);
                    auto *centred = new QHBoxLayout(cell);
                    centred->setContentsMargins(0, 0, 0, 0);
                    centred->addWidget(e, 0, Qt::AlignCenter);
                    place(cell, row, column);
                    last = number;
                    if (!first)
                        first = e;
                }
                grid->addWidget(rowLabel(r.label, r.note, font, first), row, 0);
                if (QPushButton *b = buttonAfter(last)) {
                    place(b, row, 3);
                    takesFocus(b);
                }
                ++row;
            }
            // At least the height the page's layout gives the group, more
            // where its texts need it (a larger font): the groups below then
            // move down rather than cover it.
            frame->ensurePolished();
            // Wrapped labels make the frame report a height for its width, which then decides the
            // height; otherwise its size hint does.
            const int needed = frame->hasHeightForWidth() ? frame->heightForWidth(groupWidth)
                                                          : frame->sizeHint().height();
            const int height = std::max(g.height, needed);
            frame->setGeometry(GroupMargin, top, groupWidth, height);
            // Groups are stacked with no gap, each starting where the one above ended.
            top += height;
        }
    }

    void buildPurposeAndPeriod(QWidget *page)
    {
        QVBoxLayout *column = body(page);
        column->addWidget(label(u"Cel złożenia deklaracji:"_s));
        // A child of the page, so it lives as long as the page; it makes the two purposes
        // exclusive.
        auto *purpose = new QButtonGroup(page);
        for (const auto &[name, text] : {std::pair{u"RadioP_7_1"_s, u"Nowa deklaracja"_s},
                                         {u"RadioP_7_2"_s, u"Korekta"_s}}) {
            auto *radio = new QRadioButton(text);
            radio->setObjectName(name);
            // Both radios take the hint of position p_7, which must exist since the lookup is
            // dereferenced unchecked.
            describeControl(radio, text, findPosition(u"p_7"_s)->hint);
            radio->setProperty(HelpContextProperty, FieldHelpContext);
            purpose->addButton(radio);
            column->addWidget(radio);
            takesFocus(radio);
        }
        // Under "Korekta", shown only for a correction (the window follows
        // the purpose).
        QFrame *justification = justificationBox();
        column->addWidget(justification);
        // The justification box's inner field joins the focus list right after the two radios, so
        // Tab reaches it between them and the load button.
        takesFocus(justification->findChild<QWidget *>(JustificationName));
        column->addSpacing(8);

        auto *load = new QPushButton(u"Otwórz deklarację ..."_s);
        load->setObjectName(u"ButtonLoad"_s);
        load->setAutoDefault(false);
        load->setToolTip(u"Wczytaj zapisaną deklarację"_s);
        describeControl(load, load->text(), load->toolTip());
        takesFocus(load);
        auto *loadRow = new QHBoxLayout;
        loadRow->addWidget(load);
        loadRow->addStretch(1);
        column->addLayout(loadRow);
        QLabel *caption = label(u"Wczytano deklarację z pliku:"_s);
        caption->setObjectName(u"LabelCaptionPath"_s);
        QLabel *path = label(QString());
        path->setObjectName(u"LabelPath"_s);
        // Selectable so the user can copy the loaded file's path, though it cannot be edited.
        path->setTextInteractionFlags(Qt::TextSelectableByMouse);
        column->addWidget(caption);
        column->addWidget(path);
        column->addSpacing(8);

        column->addWidget(label(u"Deklaracja za:"_s));
        auto *period = new QHBoxLayout;
        QLabel *quarterCaption = label(u"Kwartał"_s);
        period->addWidget(quarterCaption);
        QLineEdit *quarter = edit(u"p_4"_s);
        labelControl(quarterCaption, quarter);
        quarter->setFixedWidth(40);
        period->addWidget(quarter);
        period->addSpacing(16);
        QLabel *yearCaption = label(u"Rok"_s);
        period->addWidget(yearCaption);
        QLineEdit *year = edit(u"p_5"_s);
        labelControl(yearCaption, year);
        year->setFixedWidth(60);
        period->addWidget(year);
        period->addStretch(1);
        column->addLayout(period);
        column->addSpacing(8);

        auto *date = new QHBoxLayout;
        QLabel *dateCaption = label(u"Data wypełnienia (dzień - miesiąc - rok)"_s);
        // Kept on one line so the caption never wraps beside the date field.
        dateCaption->setWordWrap(false);
        date->addWidget(dateCaption);
        QLineEdit *day = edit(u"p_76"_s);
        labelControl(dateCaption, day);
        day->setFixedWidth(100);
        date->addWidget(day);
        date->addStretch(1);
        column->addLayout(date);
        column->addStretch(1);
    }

    void buildHeaderData(QWidget *page)
    {
        QVBoxLayout *column = body(page);
        column->setSpacing(3);
        auto *grid = new QGridLayout;
        grid->setHorizontalSpacing(8);
        grid->setVerticalSpacing(3);
        // Columns 1 and 3 hold fields and share spare width; captions in columns 0 and 2 keep
        // their natural width.
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(3, 1);
        int row = 0;
        // Each field with its caption as its label.
        const auto labelled = [&](const QString &name, const QString &caption) {
            QLabel *l = label(caption);
            l->setWordWrap(false); // short captions: one line each, none split
            QWidget *f = field(name);
            labelControl(l, f);
            return std::pair{l, f};
        };
        const auto wide = [&](const QString &name, const QString &caption) {
            const auto [l, f] = labelled(name, caption);
            grid->addWidget(l, row, 0);
            // A wide row's field spans columns 1 to 3, across the second caption column.
            grid->addWidget(f, row++, 1, 1, 3);
        };
        const auto pair = [&](const QString &left, const QString &leftCaption, const QString &right,
                              const QString &rightCaption) {
            const auto [l1, f1] = labelled(left, leftCaption);
            const auto [l2, f2] = labelled(right, rightCaption);
            grid->addWidget(l1, row, 0);
            grid->addWidget(f1, row, 1);
            grid->addWidget(l2, row, 2);
            grid->addWidget(f2, row++, 3);
        };
        const auto [nipLabel, nipField] = labelled(u"p_1"_s, u"NIP"_s);
        grid->addWidget(nipLabel, row, 0);
        // The NIP field goes in through withNipWarning's layout rather than alone, spanning the
        // same columns as a wide row.
        grid->addLayout(withNipWarning(nipField), row++, 1, 1, 3);
        wide(u"p_6"_s, u"Urząd skarbowy"_s);
        wide(u"p_8"_s, u"Rodzaj podatnika"_s);
        wide(u"p_9"_s, u"Nazwa / nazwisko i imię"_s);
        pair(u"p_10"_s, u"Kraj"_s, u"p_11"_s, u"Województwo"_s);
        pair(u"p_12"_s, u"Powiat"_s, u"p_13"_s, u"Gmina"_s);
        wide(u"p_14"_s, u"Ulica"_s);
        pair(u"p_15"_s, u"Nr domu "_s, u"p_16"_s, u"Nr lokalu"_s);
        pair(u"p_17"_s, u"Miejscowość"_s, u"p_18"_s, u"Kod pocztowy"_s);
        wide(u"p_19"_s, u"Poczta"_s);
        column->addLayout(grid);
        column->addSpacing(4);
        column->addWidget(label(u"Dane osoby wypełniającej deklarację"_s, "groupCaption"));
        auto *person = new QGridLayout;
        person->setHorizontalSpacing(8);
        person->setVerticalSpacing(3);
        person->setColumnStretch(1, 1);
        person->setColumnStretch(3, 1);
        int cell = 0;
        for (const auto &[name, caption] : {std::pair{u"p_72"_s, u"Imię"_s}, {u"p_73"_s, u"Nazwisko "_s},
                                            {u"p_75"_s, u"Telefon kontaktowy "_s}}) {
            const auto [l, f] = labelled(name, caption);
            // Two label and field pairs per row: p_72 fills columns 0 and 1 of row 0, p_73 columns
            // 2 and 3, and p_75 wraps to columns 0 and 1 of row 1.
            person->addWidget(l, cell / 2, cell % 2 * 2);
            person->addWidget(f, cell / 2, cell % 2 * 2 + 1);
            ++cell;
        }
        column->addLayout(person);
        column->addStretch(1);
        auto *buttons = new QHBoxLayout;
        for (const auto &[name, text, hint] :
             {std::tuple{u"ButtonLoadDane"_s, u"Otwórz dane ..."_s, u"Wczytaj dane podatnika z pliku"_s},
              {u"ButtonSaveDane"_s, u"Zapisz dane ..."_s, u"Zapisz dane podatnika do pliku"_s}}) {
            auto *b = new QPushButton(text);
            b->setObjectName(name);
            b->setToolTip(hint);
            describeControl(b, text, hint);
            b->setAutoDefault(false);
            buttons->addWidget(b);
            takesFocus(b);
        }
        buttons->addStretch(1);
        column->addLayout(buttons);
    }

    void buildQuestions(QWidget *page, std::initializer_list<int> questions)
    {
        // Entry 0 is empty so a question number indexes its caption directly; the names table is
        // indexed with n - 1 instead.
        static const QString captions[] = {
            {},
            u"Czy była sprzedaż krajowa"_s,
            u"Czy był obrót z podmiotami zagranicznymi (lub nie mającymi siedziby w kraju)"_s,
            u"Czy była likwidacja działalności (należy odliczyć VAT według spisu z natury)"_s,
            u"Czy było przekroczenie progu obowiązku - początek obowiązku VAT "_s,
            u"Czy była nadwyżka w poprzedniej deklaracji"_s,
            u"Czy jest do odliczenia podatek z tytułu zakupu kas fiskalnych"_s,
            u"Czy była kwota podatku objęta zaniechaniem poboru"_s,
            u"Czy było nabycie towarów / usług / środków trwałych / korekta podatku od nabycia "
            "(na terenie kraju)"_s,
        };
        QVBoxLayout *column = body(page);
        column->setSpacing(12);
        for (int n : questions) {
            auto *box = new QCheckBox(captions[n]);
            withHint(box, WizardQuestionNames[n - 1], u"Zaznacz pole"_s);
            describeControl(box, captions[n], box->toolTip());
            column->addWidget(box);
        }
        // Reads the list's last entry, so the list must not be empty; page 5's list ends with 4,
        // so only that page gets the note.
        if (*std::prev(questions.end()) == 4) {
            QLabel *note = label(u"(należy odliczyć VAT według spisu z natury)"_s, "note");
            note->setIndent(22);
            // Cancels most of the 12 px spacing, so the note sits about 2 px below the last box.
            column->addSpacing(-10);
            column->addWidget(note);
        }
        column->addStretch(1);
    }

    void buildAdditionalInformation(QWidget *page)
    {
        QVBoxLayout *column = body(page);
        column->addWidget(label(u"Podatnik wykonywał w okresie rozliczeniowym czynności, o których mowa w:"_s));
        auto *grid = new QGridLayout;
        grid->setVerticalSpacing(8);
        grid->setColumnStretch(1, 1);
        int row = 0;
        static const QString captions[] = {u"1. art.119 ustawy "_s, u"2. art.120 ust.4 lub 5 ustawy "_s,
                                           u"3. art.122 ustawy "_s, u"4. art.136 ustawy"_s};
        // Positions 66 to 69 take captions 0 to 3; their help buttons BitBtn3 to BitBtn6 are found
        // by those numbers.
        for (int n = 66; n <= 69; ++n) {
            const Position &p = *findPosition(positionName(n));
            auto *box = new QCheckBox(captions[n - 66]);
            withHint(box, p.name, p.hint);
            grid->addWidget(box, row, 0, Qt::AlignTop);
            grid->addWidget(label(additionalInformationText(n), "note"), row, 1, Qt::AlignTop);
            if (QPushButton *b = buttonAfter(n)) {
                grid->addWidget(b, row, 2, Qt::AlignTop);
                takesFocus(b);
            }
            ++row;
        }
        column->addLayout(grid);
        column->addStretch(1);
    }

    void buildRefund(QWidget *page)
    {
        QVBoxLayout *column = body(page);
        auto *grid = new QGridLayout;
        grid->setHorizontalSpacing(8);
        grid->setVerticalSpacing(5);
        grid->setColumnStretch(0, 1);
        int row = 0;
        const auto amountRow = [&](int n, const QString &caption, bool readOnly) {
            QLabel *l = label(caption);
            grid->addWidget(l, row, 0);
            QLineEdit *e = edit(positionName(n));
            // Computed, not typed: looks read-only (the page's style) and is
            // left out of the Tab order.
            e->setReadOnly(readOnly);
            labelControl(l, e);
            if (readOnly)
                e->setFocusPolicy(Qt::ClickFocus);
            grid->addWidget(e, row, 2);
            if (QPushButton *b = buttonAfter(n)) {
                grid->addWidget(b, row, 3);
                // The button found for row 61 is placed but not added to the focus list.
                if (n != 61) // its button is never shown
                    takesFocus(b);
            }
            ++row;
        };
        const auto pairRow = [&](const QString &caption, const QString &yes, const QString &no) {
            grid->addWidget(label(caption), row, 0);
            auto *marks = new QHBoxLayout;
            for (const QString &name : {yes, no}) {
                // The caption comes from the name's last character: p_70_1 shows "Tak" and p_70_2
                // shows "Nie".
                auto *box = new QCheckBox(name.endsWith(u'1') ? u"Tak"_s : u"Nie"_s);
                withHint(box, name, findPosition(name)->hint);
                marks->addWidget(box);
            }
            grid->addLayout(marks, row++, 2);
        };
        amountRow(60, u"Nadwyżka podatku naliczonego nad należnym"_s, true);
        pairRow(u"Wniosek o zwrot podatku "_s, u"p_70_1"_s, u"p_70_2"_s);
        pairRow(u"Wniosek o przyspieszenie terminu zwrotu podatku"_s, u"p_71_1"_s, u"p_71_2"_s);
        // Positions 60 and 61 are computed, while 62 to 65 below are typed by the user.
        amountRow(61, u"Kwota do zwrotu na rachunek bankowy wskazany przez podatnika"_s, true);
        grid->addWidget(label(u"W tym:"_s), row++, 0);
        amountRow(62, u"Kwota do zwrotu w termtnte 25 dni"_s, false);
        amountRow(63, u"Kwota do zwrotu w termtnte 60 dni"_s, false);
        amountRow(64, u"Kwota do zwrotu w termtnte 180 dni"_s, false);
        amountRow(65, u"Kwota do przeniesienia na następny okres rozliczeniowy"_s, false);
        column->addLayout(grid);
        column->addStretch(1);
    }

    QWidget *m_owner;
    QList<QWidget *> &m_focus;
};

} // namespace

// Pages are added in order, so stack index n - 1 holds TabSheet n; the hidden fields come after
// all pages and go on the owner, not into the stack.
void buildWizardPages(QWidget *owner, QStackedWidget *stack, QList<QWidget *> &focusChain)
{
    WizardPageBuilder builder(owner, focusChain);
    for (int n = 1; n <= 9; ++n)
        stack->addWidget(builder.page(n));
    builder.hiddenFields();
}
