/*
 * Shows the character format at a text editor's cursor in a panel of controls and writes the
 * user's choices back into the editor's document. Editor signals arrive in
 * currentCharFormatChanged, cursorPositionChanged and selectionChanged, which update the controls,
 * while control signals run slots that merge a partial format into the selection or the typing
 * format. Controls are filled with their signals blocked, since showing a value would otherwise
 * apply it to the text. A web font's variant name travels in the format's TextToolTip property,
 * next to a font weight derived from it. The last colour, family and size live at file level and
 * are shared by the panels of one run. The constructor must build the form before it connects
 * signals, and create the link actions before the editor changes.
 */
#include "components/text/richtextwidget.h"

#include "model/settings/applicationsettings.h"
#include "widgets/colors/colorcontrolpicker.h"
#include "model/fonts/webfontcatalogue.h"
#include "widgets/styled/widgetlayouthelpers.h"
#include "components/text/richtextconversion.h"
#include "components/text/textbuttonshortcuts.h"
#include "core/values/richtextstyle.h"
#include "model/values/hyperlink.h"
#include "editor/panels/fontcombobox.h"
#include "widgets/editors/grouptextalignmentbuttonwidget.h"
#include "widgets/styled/stylizedbuttonv2.h"
#include "editor/links/trelmlinkdialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

namespace {

// The panel's form: its object name is also the translation context of its
// texts.
struct RichTextWidgetForm
{
    // Texts fetched through tr() in this file use the class's own context, RichTextWidget,
    // instead. A text moved from one way of lookup to the other is no longer found under its old
    // context and loses its translation.
    static constexpr char name[] = "richtext_widgetClass";
    static QString translated(const char *text) { return QCoreApplication::translate(name, text); }
    // A group's title as written: an "&" in it ("Font & layout") is no
    // shortcut mark, which would underline the blank after it.
    static QString title(const char *text)
    {
        // The text is looked up first and doubled afterwards, so the translation key keeps its
        // single "&" and an "&" that a translation brings in is doubled too.
        return translated(text).replace(QLatin1Char('&'), QLatin1String("&&"));
    }
};

// Remembered for the rest of the run: a panel made later starts with them.
QColor lastTextColor(0, 0, 0, 255);
// Written by textFamily and read by patchDefaultFont, which falls back to it when the text gives
// no family of its own.
QString lastFontFamily = QStringLiteral("Arial");
// In pixels, as the size list offers them.
double lastFontSize = -1;

// Every link type the link dialog can offer.
const int AllLinkOptions = 127;

// The format a cursor at position reports: that of the character before it,
// or of the block's first character at the start of a block.
QTextCharFormat formatAt(QTextDocument *document, int position)
{
    QTextCursor cursor(document);
    cursor.setPosition(position);
    return cursor.charFormat();
}

// Position p answers for the character p - 1, so a caller that wants the character right after p
// has to ask for p + 1. An empty result means that the character has no link.
QString hrefAt(QTextDocument *document, int position)
{
    return formatAt(document, position).anchorHref();
}

// Judges the parsed link and not the mere presence of text, so a href that is not empty can still
// count as no link. The link buttons and the colour button follow this answer.
bool isDefinedLink(const QString &href)
{
    HyperLink link;
    link.fromUrlText(href);
    return link.isDefined();
}

// The family's variants that are not italic, with their weights (400 for
// one without digits), in the order the catalogue gives them.
QList<QPair<QString, int>> uprightVariants(const QString &family)
{
    QList<QPair<QString, int>> upright;
    const QStringList variants = WebFontCatalogue::variantsOf(family);
    for (const QString &name : variants) {
        if (name.contains(QLatin1String("italic"), Qt::CaseInsensitive))
            continue;
        // The weight is read from the digits of the name; 0 stands for a name without digits and
        // must not reach the callers as a weight.
        const int weight = digitsToInt(name);
        upright.append({name, weight == 0 ? 400 : weight});
    }
    return upright;
}

// The weight characters of format have on the page: their web-font
// variant's, else bold or regular.
int pageWeight(const QTextCharFormat &format)
{
    // The variant name goes before the font weight because the weight alone cannot be turned back
    // exactly: a variant of 300 is stored as 300 / 8 = 37, which would read as regular here, while
    // its name still gives 300.
    const QString variant = format.property(QTextFormat::TextToolTip).toString();
    if (variant.isEmpty())
        return format.fontWeight() > QFont::Normal ? 700 : 400;
    const int weight = digitsToInt(variant);
    return weight == 0 ? 400 : weight;
}

// The variant of family and the font weight that give characters of that
// family the weight on the page: the family's upright variant nearest to
// it (on a tie the heavier one for a bold weight, the lighter one
// otherwise). A family without variants, or a bold weight the family has
// no bold variant for, gets no variant and the bold or regular weight.
QTextCharFormat weightFormat(const QString &family, int weight)
{
    // From 600 on a weight counts as bold. The same limit decides below whether the variant found
    // is heavy enough to stand for a bold weight.
    const bool bold = weight >= 600;
    QString chosen;
    int chosenWeight = 0;
    for (const auto &variant : uprightVariants(family)) {
        const QString &name = variant.first;
        const int candidate = variant.second;
        const int distance = std::abs(candidate - weight);
        const int best = std::abs(chosenWeight - weight);
        // The first variant is taken whatever its distance. On a tie the comparison with bold
        // decides, independent of the catalogue's order: for 400 between 300 and 500 the 300 is
        // kept or replaces the 500, and for 700 between 600 and 800 the 800 wins.
        if (chosen.isEmpty() || distance < best
            || (distance == best && bold == (candidate > chosenWeight))) {
            chosen = name;
            chosenWeight = candidate;
        }
    }
    // A family with 300 and 400 asked for 700 has chosen 400 by now. Keeping that name would make
    // the text regular, so the name is dropped and QFont::Bold is set below.
    if (bold && chosenWeight < 600)
        chosen.clear();
    QTextCharFormat format;
    // Set even when no variant was chosen: a merge leaves properties alone that the format does
    // not mention, so the variant name of an earlier family would survive.
    format.setProperty(QTextFormat::TextToolTip, chosen);
    if (chosen.isEmpty())
        format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    else
        // 400 gives 50, QFont::Normal: a weight of 0 would read as Thin.
        format.setFontWeight(std::max(chosenWeight / 8, 1));
    return format;
}

} // namespace

// The editor must exist, as it is used here without a check. Later slots test it, because the
// guarded pointer turns null once the editor is destroyed; the panel does not own it.
RichTextWidget::RichTextWidget(QWidget *parent, QTextEdit *textEdit)
    : QWidget(parent)
{
    // Until a size is chosen, a new text starts at 8 points. The size list
    // and the remembered size are in pixels.
    if (lastFontSize == -1)
        lastFontSize = scaleFontSize(8, FontSizeUnit::Pixels);

    // Creates the controls that the rest of the constructor configures and connects, so it has to
    // come first.
    setupForm();
    const QString buttonTheme = QStringLiteral(":/inspectors/theme-button-generic-gray");
    bt_remove_link->setThemePath(buttonTheme);
    bt_modify_link->setThemePath(buttonTheme);
    bt_create_link->setThemePath(buttonTheme);

    editor = textEdit;
    const QString iconFolder = ApplicationSettings::skinImagesFolder() + QStringLiteral("richtext/");

    // Comes before the typing format is read below, since it may change the family and size of the
    // first paragraph's character format.
    patchDefaultFont();

    QTextCharFormat format = editor->currentCharFormat();
    if (lastTextColor.isValid())
        format.setForeground(QBrush(lastTextColor));

    group_text_align->setButtonEnabled(Qt::AlignJustify, true);
    connect(group_text_align, &GroupTextAlignmentButtonWidget::alignmentChanged, this,
            &RichTextWidget::textAlignmentChanged);
    connect(group_text_style, &GroupTextStyleButtonWidget::styleFlagChanged, this,
            &RichTextWidget::textStyleFlagChanged);
    // Their shortcuts work while typing, in the window of the text.
    new TextButtonShortcuts(editor,
                            group_text_style->findChildren<QAbstractButton *>()
                                + group_text_align->findChildren<QAbstractButton *>(),
                            this);

    setWidgetFontPixelSize(comboFont, 11, false);
    connect(comboFont, &FontComboBox::currentFontChanged, this,
            QOverload<const QFont &>::of(&RichTextWidget::textFamily));
    // The activated signal reports a choice by the user, so refilling the list or setting its
    // index from code does not change the text's variant.
    connect(cb_font_variant, QOverload<int>::of(&QComboBox::activated), this,
            &RichTextWidget::fontVariantChanged);

    RichTextStyle::fillFontSizeCombo(comboSize, -1, -1);
    connect(comboSize, &QComboBox::textActivated, this, &RichTextWidget::textSize);
    comboSize->setCurrentIndex(comboSize->findData(format.fontPointSize()));

    bt_color->setHasAlphaChoice(false);
    connect(bt_color, QOverload<const QColor &>::of(&ColorControlPicker::colorChanged), this,
            &RichTextWidget::setTextColor);

    // From here until the three link actions exist, nothing may change the editor's format, cursor
    // or selection: the connected slots enable those actions, whose pointers are still null.
    connect(editor, &QTextEdit::currentCharFormatChanged, this,
            &RichTextWidget::currentCharFormatChanged);
    connect(editor, &QTextEdit::cursorPositionChanged, this, &RichTextWidget::cursorPositionChanged);
    connect(editor, &QTextEdit::selectionChanged, this, &RichTextWidget::selectionChanged);

    const auto makeAction = [this, &iconFolder](const char *icon, const QString &text,
                                                const QString &toolTip, void (RichTextWidget::*slot)(),
                                                StylizedButtonV2 *button, bool enabled) {
        auto *action = new QAction(QIcon(iconFolder + QLatin1String(icon)), text, this);
        action->setToolTip(toolTip);
        connect(action, &QAction::triggered, this, slot);
        // The button takes icon, text and enabled state from its default action. That is why the
        // rest of the class enables and disables the actions and leaves the link buttons alone.
        button->setDefaultAction(action);
        action->setEnabled(enabled);
        return action;
    };
    createLinkAction = makeAction("create_link.png", tr("Create hyperlink"),
                                  tr("tooltip:Create new link"), &RichTextWidget::createHyperlink,
                                  bt_create_link, false);
    modifyLinkAction = makeAction("modify_link.png", tr("Modify hyperlink"),
                                  tr("tooltip:Modify a link"), &RichTextWidget::modifyHyperlink,
                                  bt_modify_link, false);
    removeLinkAction = makeAction("delete_link.png", tr("Remove hyperlink"),
                                  tr("tooltip:Remove selected link"), &RichTextWidget::removeHyperlink,
                                  bt_remove_link, true);

    // Brings the remembered colour into the typing format. The link actions exist by now, so the
    // signal this may raise finds what its slot needs.
    editor->setCurrentCharFormat(format);

    // The controls are filled by hand as well, because the editor signals a format only when it
    // changes, and the alignment is not part of a character format at all.
    showHyperlinkState(editor->currentCharFormat().anchorHref());
    showCharFormat(format);
    showTextColor(editor->textColor());
    showAlignment(editor->alignment());
    lostFocus();
}

RichTextWidget::~RichTextWidget() = default;

void RichTextWidget::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1(RichTextWidgetForm::name));
    setStyleSheet(QStringLiteral("*{font-size:11px}"));

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    // Alignment and colour.
    groupBox = new QGroupBox(RichTextWidgetForm::title("Alignment & color"), this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setFlat(true);
    auto *alignRow = new QHBoxLayout(groupBox);
    group_text_align = new GroupTextAlignmentButtonWidget(groupBox);
    group_text_align->setObjectName(QStringLiteral("group_text_align"));
    alignRow->addWidget(group_text_align);
    alignRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    bt_color = new ColorControlPicker(groupBox);
    bt_color->setObjectName(QStringLiteral("bt_color"));
    bt_color->setFixedSize(22, 22);
    bt_color->setText(QString());
    alignRow->addWidget(bt_color);
    verticalLayout->addWidget(groupBox);

    // Family, style, size and web-font variant.
    groupBox_2 = new QGroupBox(RichTextWidgetForm::title("Police & layout"), this);
    groupBox_2->setObjectName(QStringLiteral("groupBox_2"));
    groupBox_2->setFlat(true);
    groupBox_2->setMinimumHeight(130);
    auto *grid = new QGridLayout(groupBox_2);
    comboFont = new FontComboBox(groupBox_2);
    comboFont->setObjectName(QStringLiteral("comboFont"));
    comboFont->setMaximumHeight(28);
    grid->addWidget(comboFont, 0, 0, 1, 3);
    grid->addItem(new QSpacerItem(20, 6, QSizePolicy::Minimum, QSizePolicy::Fixed), 1, 0);
    group_text_style = new GroupTextStyleButtonWidget(groupBox_2);
    group_text_style->setObjectName(QStringLiteral("group_text_style"));
    grid->addWidget(group_text_style, 2, 0);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 1);
    comboSize = new QComboBox(groupBox_2);
    comboSize->setObjectName(QStringLiteral("comboSize"));
    comboSize->setMaximumWidth(60);
    grid->addWidget(comboSize, 2, 2);
    grid->addItem(new QSpacerItem(20, 6, QSizePolicy::Minimum, QSizePolicy::Fixed), 3, 0);
    label_webfont_style = new QLabel(RichTextWidgetForm::translated("Web font style"), groupBox_2);
    label_webfont_style->setObjectName(QStringLiteral("label_webfont_style"));
    label_webfont_style->setMinimumWidth(100);
    label_webfont_style->setWordWrap(true);
    grid->addWidget(label_webfont_style, 4, 0);
    cb_font_variant = new QComboBox(groupBox_2);
    cb_font_variant->setObjectName(QStringLiteral("cb_font_variant"));
    grid->addWidget(cb_font_variant, 4, 1, 1, 2);
    verticalLayout->addWidget(groupBox_2);

    // Links.
    groupBox_3 = new QGroupBox(RichTextWidgetForm::translated("Hyperlink"), this);
    groupBox_3->setObjectName(QStringLiteral("groupBox_3"));
    groupBox_3->setFlat(true);
    groupBox_3->setMinimumHeight(50);
    auto *linkColumn = new QVBoxLayout(groupBox_3);
    // The three link buttons are children of this widget, so setHyperlinkEditable can hide them
    // together with one call.
    widget_hyperlink = new QWidget(groupBox_3);
    widget_hyperlink->setObjectName(QStringLiteral("widget_hyperlink"));
    widget_hyperlink->setMinimumHeight(20);
    auto *linkRow = new QHBoxLayout(widget_hyperlink);
    linkRow->setContentsMargins(0, 0, 0, 0);
    const auto linkButton = [this](const char *name) {
        auto *button = new StylizedButtonV2(widget_hyperlink);
        button->setObjectName(QLatin1String(name));
        button->setIconSize(QSize(25, 20));
        return button;
    };
    bt_remove_link = linkButton("bt_remove_link");
    bt_modify_link = linkButton("bt_modify_link");
    bt_create_link = linkButton("bt_create_link");
    linkRow->addWidget(bt_remove_link);
    linkRow->addWidget(bt_modify_link);
    linkRow->addWidget(bt_create_link);
    linkRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    linkColumn->addWidget(widget_hyperlink);
    // The marker %1 stands twice in the text and one arg() replaces both, so the quoted words get
    // their opening and closing quotation mark from a single argument.
    label_hyperlink_message = new QLabel(
        RichTextWidgetForm::translated("Hyperlinks can't be customized with %1text as image%1")
            .arg(QLatin1Char('"')),
        groupBox_3);
    label_hyperlink_message->setObjectName(QStringLiteral("label_hyperlink_message"));
    label_hyperlink_message->setWordWrap(true);
    linkColumn->addWidget(label_hyperlink_message);
    verticalLayout->addWidget(groupBox_3);
}

// Exactly one of the two is meant to show. The form hides neither when it is built, so the owner
// has to call this to pick one.
void RichTextWidget::setHyperlinkEditable(bool editable)
{
    widget_hyperlink->setVisible(editable);
    label_hyperlink_message->setVisible(!editable);
}

// Showing the format at the cursor

void RichTextWidget::currentCharFormatChanged(const QTextCharFormat &format)
{
    // Besides the editor's signal, cursorPositionChanged and applyPerRun call this directly. An
    // invalid or other kind of format leaves the controls as they are.
    if (!format.isCharFormat())
        return;
    showHyperlinkState(format.anchorHref());
    showCharFormat(format);
    // A format without a foreground yields a default brush, whose colour is black, so text without
    // a colour of its own is shown as black.
    showTextColor(format.foreground().color());
    lostFocus();
}

void RichTextWidget::cursorPositionChanged()
{
    if (!editor)
        return;
    currentCharFormatChanged(editor->textCursor().charFormat());
    // The alignment belongs to the paragraph and not to the characters, so it is read from the
    // editor and refreshed when the cursor moves.
    showAlignment(editor->alignment());
    updateLinkActions();
    lostFocus();
}

void RichTextWidget::selectionChanged()
{
    updateLinkActions();
}

void RichTextWidget::showHyperlinkState(const QString &href)
{
    const bool inLink = isDefinedLink(href);
    // The colour button is off inside a link because a link gets its colour from the component's
    // settings in editHyperlink.
    bt_color->setEnabled(!inLink);
    removeLinkAction->setEnabled(inLink);
}

void RichTextWidget::updateLinkActions()
{
    if (!editor)
        return;
    const QTextCursor cursor = editor->textCursor();
    // A new link needs selected characters to sit on: without a selection editHyperlink applies
    // nothing. Modifying needs just a cursor in a link, as the range is then searched for.
    createLinkAction->setEnabled(cursor.hasSelection());
    modifyLinkAction->setEnabled(isDefinedLink(cursor.charFormat().anchorHref()));
}

void RichTextWidget::showTextColor(const QColor &colour)
{
    // setTextColor moves the editor's cursor from run to run, and each move reports the colour
    // found there. Without this test the button would follow those colours while the new one is
    // being applied.
    if (colorBusy)
        return;
    const QSignalBlocker blocker(bt_color);
    bt_color->setColor(colour);
}

void RichTextWidget::showAlignment(Qt::Alignment alignment)
{
    const QSignalBlocker blocker(group_text_align);
    group_text_align->setAlignment(alignment);
}

void RichTextWidget::showCharFormat(const QTextCharFormat &format)
{
    {
        // currentFontChanged is connected to textFamily. Without the blocker, moving the cursor
        // into text of another family would write that family into the selection or the typing
        // format.
        const QSignalBlocker blocker(comboFont);
        QFont font(format.fontFamily(), -1, -1, false);
        comboFont->setCurrentFont(font);
    }
    showFontVariant(format, cb_font_variant);

    // The list is in pixels; the nearest entry is shown, the smaller one on
    // a tie, and nothing changes for a size above every entry.
    const double target = format.fontPointSize() * 4 / 3;
    int choice = -1;
    double previous = -1;
    const int count = comboSize->count();
    for (int i = 0; i < count && choice < 0; ++i) {
        const double value = comboSize->itemData(i).toDouble();
        if (i == 0) {
            if (value >= target)
                choice = i;
        } else if (value == target) {
            choice = i;
        } else if (value > target && previous < target) {
            // With neighbouring entries 14 and 18, a text of 12 points has the target 16: both are
            // 2 away, the test fails and i - 1 picks 14. For 12.75 points the target is 17, and 18
            // wins with a distance of 1 against 3.
            choice = (value - target < target - previous) ? i : i - 1;
        }
        previous = value;
    }
    if (choice < 0 && count > 0 && comboSize->itemData(count - 1).toDouble() > target)
        choice = count - 1;
    if (choice >= 0) {
        const QSignalBlocker blocker(comboSize);
        comboSize->setCurrentIndex(choice);
    }

    // The Bold button follows the stored font weight, not the variant's name. A 700 variant is
    // stored as 87 and lights it, a 300 variant as 37 does not. An oblique style counts as italic.
    const QFont font = format.font();
    GroupTextStyleButtonWidget::Style style;
    if (font.weight() > QFont::Normal)
        style |= GroupTextStyleButtonWidget::Bold;
    if (font.style() != QFont::StyleNormal)
        style |= GroupTextStyleButtonWidget::Italic;
    if (font.underline())
        style |= GroupTextStyleButtonWidget::Underline;
    const QSignalBlocker blocker(group_text_style);
    group_text_style->setStyle(style);
}

// The list is refilled for the family first, since an index found in the list of another family
// would mean nothing. With fewer than two entries the list is hidden and there is nothing to
// select.
void RichTextWidget::showFontVariant(const QTextCharFormat &format, QComboBox *box)
{
    fillFontVariantCombo(format.fontFamily(), box);
    if (box->count() <= 1)
        return;
    const QSignalBlocker blocker(box);
    // The entries carry the variant names as data, the same strings the format stores. A format
    // without a variant, or with one this family lacks, shows the first entry; the text itself is
    // not changed by that.
    const int index = box->findData(format.property(QTextFormat::TextToolTip).toString());
    box->setCurrentIndex(index >= 0 ? index : 0);
}

void RichTextWidget::fillFontVariantCombo(const QString &family, QComboBox *box)
{
    {
        const QSignalBlocker blocker(box);
        box->clear();
        // The catalogue gives a family's variants the last listed first.
        for (const auto &variant : uprightVariants(family)) {
            const QString &name = variant.first;
            const int weight = variant.second;
            const QString label = weight == 400 ? QStringLiteral("Normal ")
                                                : QString::number(weight) + QLatin1Char(' ');
            box->addItem(label, name);
        }
    }
    // A single variant leaves no choice, so the list and its label disappear together.
    const bool choice = box->count() > 1;
    box->setVisible(choice);
    label_webfont_style->setVisible(choice);
}

void RichTextWidget::applyPerRun(
    const std::function<QTextCharFormat(const QTextCharFormat &)> &change)
{
    QTextCursor cursor = editor->textCursor();
    if (!cursor.hasSelection()) {
        // Merging through the editor makes it report the new typing format itself, so the panel
        // needs no refresh on this path.
        editor->mergeCurrentCharFormat(change(editor->currentCharFormat()));
        return;
    }
    // Run by run, so that each keeps what the change leaves to it. One
    // edit, undone at once.
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    QTextDocument *document = editor->document();
    // The runs and their new formats are collected before the first merge, because merging can
    // split or join fragments under the iterator. The positions stay valid, as a change of format
    // moves no characters.
    QList<QPair<QPair<int, int>, QTextCharFormat>> runs;
    for (QTextBlock block = document->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // The first and last fragments may reach beyond the selection and are cut to it. For a
            // selection from 3 to 10 over fragments 0 to 5 and 5 to 12, the runs are 3 to 5 and 5
            // to 10.
            const int from = std::max(fragment.position(), start);
            const int to = std::min(fragment.position() + fragment.length(), end);
            if (from < to)
                runs.append({{from, to}, change(fragment.charFormat())});
        }
    }
    // An edit block belongs to the document, so the merges made through the separate range cursors
    // fall into this one undo step too.
    cursor.beginEditBlock();
    for (const auto &run : qAsConst(runs)) {
        QTextCursor range(document);
        range.setPosition(run.first.first);
        range.setPosition(run.first.second, QTextCursor::KeepAnchor);
        range.mergeCharFormat(run.second);
    }
    cursor.endEditBlock();
    // The merges went past the editor's own cursor, so the panel is brought up to date here by
    // hand.
    currentCharFormatChanged(editor->textCursor().charFormat());
}

// Applying formats

void RichTextWidget::fontVariantChanged(int index)
{
    if (!editor)
        return;
    // No entry, index -1, gives an empty name: the stored variant is cleared and the weight
    // becomes 400. Unlike a change of family, one name and weight go to the whole selection.
    const QString name = index >= 0 ? cb_font_variant->itemData(index).toString() : QString();
    int weight = digitsToInt(name);
    if (weight == 0)
        weight = 400;
    QTextCharFormat format;
    format.setProperty(QTextFormat::TextToolTip, name);
    // 400 gives 50, QFont::Normal: a weight of 0 would read as Thin.
    format.setFontWeight(std::max(weight / 8, 1));
    editor->mergeCurrentCharFormat(format);
    lostFocus();
}

void RichTextWidget::textFamily(const QFont &font)
{
    textFamily(font.family());
}

void RichTextWidget::textFamily(const QString &family)
{
    if (!editor)
        return;
    // A family this computer lacks (a standard family of the list, say) is
    // kept as named: the font database draws a substitute, and the published
    // page names it.
    const QString installed = RichTextStyle::installedFamily(family);
    const QString chosen = installed.isEmpty() ? family : installed;
    lastFontFamily = chosen;
    fillFontVariantCombo(chosen, cb_font_variant);
    // Regular stays regular and bold stays bold, run by run.
    applyPerRun([&chosen](const QTextCharFormat &current) {
        // The weight is taken from the run's old format and matched against the new family. A run
        // in a 300 variant moved to a family with 400 and 700 gets the 400, and a 700 run moved to
        // a family with just 400 gets plain bold without a variant.
        QTextCharFormat format = weightFormat(chosen, pageWeight(current));
        format.setFontFamily(chosen);
        return format;
    });
    lostFocus();
}

void RichTextWidget::textSize(const QString &text)
{
    Q_UNUSED(text)
    if (!editor)
        return;
    // The entry's data is in pixels and is remembered as such; the conversion to points happens on
    // the way into the document. showCharFormat goes the opposite way, from points to pixels.
    const double value = comboSize->currentData().toDouble();
    lastFontSize = value;
    editor->setFontPointSize(scaleFontSize(value, FontSizeUnit::Points));
    lostFocus();
}

void RichTextWidget::textStyleFlagChanged(GroupTextStyleButtonWidget::StyleFlag flag, bool on)
{
    if (!editor)
        return;
    switch (flag) {
    case GroupTextStyleButtonWidget::Bold:
        // A web font's variant follows, or its weight would stay on the page.
        applyPerRun([on](const QTextCharFormat &current) {
            // Each run is matched against its own family, so one click can give the runs of a
            // mixed selection different variants. Italic and underline do not touch the variant
            // and go straight through the editor.
            return weightFormat(current.fontFamily(), on ? 700 : 400);
        });
        break;
    case GroupTextStyleButtonWidget::Italic:
        editor->setFontItalic(on);
        break;
    case GroupTextStyleButtonWidget::Underline:
        editor->setFontUnderline(on);
        break;
    default:
        break;
    }
    lostFocus();
}

void RichTextWidget::textAlignmentChanged(Qt::Alignment alignment)
{
    if (!editor)
        return;
    editor->setAlignment(alignment);
    lostFocus();
}

void RichTextWidget::setTextColor(const QColor &colour)
{
    lastTextColor = colour;
    if (!editor)
        return;
    // Has to be set before the first cursor move and stay set until the user's selection is back,
    // as restoring it raises the same signals.
    colorBusy = true;
    const QTextCursor saved = editor->textCursor();
    const int start = std::min(saved.position(), saved.anchor());
    const int end = std::max(saved.position(), saved.anchor());

    // Links keep their colour: only the runs of characters outside a link
    // are coloured.
    QList<QPair<int, int>> runs;
    QTextDocument *document = editor->document();
    for (QTextBlock block = document->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int from = std::max(fragment.position(), start);
            const int to = std::min(fragment.position() + fragment.length(), end);
            if (from >= to || fragment.charFormat().isAnchor()
                || !fragment.charFormat().anchorHref().isEmpty())
                continue;
            if (!runs.isEmpty() && runs.last().second >= from - 1)
                runs.last().second = to;
            else
                runs.append(qMakePair(from, to));
        }
    }
    QTextCharFormat format;
    format.setForeground(QBrush(colour));
    for (const auto &run : qAsConst(runs)) {
        QTextCursor cursor(document);
        cursor.setPosition(run.first);
        cursor.setPosition(run.second, QTextCursor::KeepAnchor);
        // mergeCurrentCharFormat works on the editor's own selection, so the cursor really has to
        // move to the run. The user's selection is put back after the loop.
        editor->setTextCursor(cursor);
        editor->mergeCurrentCharFormat(format);
    }

    editor->setTextCursor(saved);
    colorBusy = false;
    const QSignalBlocker blocker(bt_color);
    // showTextColor ignored the reports during the loop, so the button is set here. It is blocked
    // because a colorChanged from it would start this method again.
    bt_color->setColor(colour);
}

void RichTextWidget::patchDefaultFont()
{
    if (!editor)
        return;
    QTextCursor cursor = editor->textCursor();
    QString family = lastFontFamily;
    // The size list is in pixels; the document speaks points.
    double size = scaleFontSize(lastFontSize, FontSizeUnit::Points);
    // Position 1 reports the format of the text's first character. An empty document counts one
    // character, its closing paragraph mark, so the cursor stays at 0 there and the remembered
    // family and size apply.
    cursor.setPosition(std::min(1, editor->document()->characterCount() - 1));
    if (!cursor.atEnd()) {
        const QTextCharFormat first = cursor.charFormat();
        if (first.hasProperty(QTextFormat::FontFamily))
            family = first.fontFamily();
        if (first.fontPointSize() > 0)
            size = first.fontPointSize();
    }
    cursor.setPosition(0);
    const QTextCharFormat blockFormat = cursor.blockCharFormat();
    QTextCharFormat patch;
    // Only values that differ go into the patch, and an empty patch is not merged, so a document
    // that already fits is left untouched.
    if (blockFormat.fontFamily() != family)
        patch.setFontFamily(family);
    if (size > 0 && blockFormat.fontPointSize() != size)
        patch.setFontPointSize(size);
    if (!patch.properties().isEmpty())
        cursor.mergeBlockCharFormat(patch);
}

// Links

bool RichTextWidget::linkRangeAtCursor(int *start, int *end)
{
    // The flag turns away a second search while one is running. The returns after it is set go
    // through answer, which clears it; a plain return added there would block later searches for
    // good.
    if (linkSearchBusy || !editor)
        return false;
    linkSearchBusy = true;
    const auto answer = [this](bool found) {
        linkSearchBusy = false;
        return found;
    };

    QTextDocument *document = editor->document();
    if (document->isEmpty())
        return answer(false);
    const QTextCursor cursor = editor->textCursor();
    const QString href = cursor.charFormat().anchorHref();
    if (href.isEmpty())
        return answer(false);

    const int documentEnd = document->characterCount() - 1;
    int s = cursor.selectionStart();
    // Walks left while the character before s carries the link. With the link on characters 3 to 6
    // and the cursor at 5, s goes to 4 and then to 3, where character 2 has another href and the
    // walk stops. Touching links with the same href count as one.
    while (s > 0 && !hrefAt(document, s).isEmpty()) {
        --s;
        if (hrefAt(document, s) != href)
            break;
    }
    int e = cursor.selectionEnd();
    // Looks one position ahead, since e + 1 reports the character right after e. In the same
    // example e goes from 5 to 7, where character 7 is no longer in the link, so the range is 3 to
    // 7.
    while (e < documentEnd && !hrefAt(document, e).isEmpty()) {
        if (hrefAt(document, e + 1) != href)
            break;
        ++e;
    }
    if (s > e)
        std::swap(s, e);
    // On failure start and end keep what the caller put there, so callers must look at the
    // returned value before they use them.
    if (s == e)
        return answer(false);
    *start = s;
    *end = e;
    return answer(true);
}

void RichTextWidget::createHyperlink()
{
    editHyperlink(true);
}

void RichTextWidget::modifyHyperlink()
{
    editHyperlink(false);
}

void RichTextWidget::editHyperlink(bool create)
{
    if (!editor)
        return;
    HyperLink link;
    if (create) {
        link.setType(HyperLink::PageLink);
        link.setOpening(0);
    } else {
        // The dialog opens with the link at the cursor, read back from the text that toUrlText
        // stored in the format.
        link.fromUrlText(editor->textCursor().charFormat().anchorHref());
    }

    TrelmLinkDialog dialog(window(), link, AllLinkOptions, nullptr);
    dialog.setWindowTitle(create ? tr("Create hyperlink") : tr("Modify hyperlink"));
    // The dialog runs its own event loop, during which the editor can be destroyed, so the pointer
    // is tested again after it closes.
    if (dialog.exec() != QDialog::Accepted || !editor)
        return;
    const HyperLink chosen = dialog.link;

    if (!create) {
        int start = 0;
        int end = 0;
        // A modified link is first selected in full, so the new target reaches all of its
        // characters even when the cursor merely stood inside it. If no range is found, the
        // selection stays as it was.
        if (linkRangeAtCursor(&start, &end)) {
            QTextCursor range = editor->textCursor();
            range.setPosition(start);
            range.setPosition(end, QTextCursor::KeepAnchor);
            editor->setTextCursor(range);
        }
    }

    // Taken after the widening above, so a modified link is still selected when the method ends.
    const QTextCursor saved = editor->textCursor();
    if (saved.hasSelection()) {
        // The whole selection takes the link's colour and underline, whatever
        // colour its characters had.
        QTextCharFormat format;
        // Colour and underline come from textSettings, which the owner has to fill before the user
        // makes a link.
        format.setForeground(QBrush(textSettings.normal_link_color.color()));
        format.setUnderlineStyle(textSettings.normal_link_underlined
                                     ? QTextCharFormat::SingleUnderline
                                     : QTextCharFormat::NoUnderline);
        format.setAnchorHref(chosen.toUrlText(nullptr));
        format.setAnchor(true);
        editor->mergeCurrentCharFormat(format);
    }
    editor->setTextCursor(saved);
    updateLinkActions();
}

void RichTextWidget::removeHyperlink()
{
    if (!editor)
        return;
    int start = 0;
    int end = 0;
    // As in editHyperlink, the selection grows to the whole link first, so no part of it keeps the
    // target.
    if (linkRangeAtCursor(&start, &end)) {
        QTextCursor range = editor->textCursor();
        range.setPosition(start);
        range.setPosition(end, QTextCursor::KeepAnchor);
        editor->setTextCursor(range);
    }
    QTextCharFormat format;
    // The empty href and the false flag have to be named in the format: a merge keeps whatever is
    // not mentioned. No foreground is set, so the characters keep the colour they had.
    format.setAnchorHref(QString());
    format.setAnchor(false);
    format.setUnderlineStyle(QTextCharFormat::NoUnderline);
    editor->mergeCurrentCharFormat(format);
    updateLinkActions();
    lostFocus();
}

// Focus

void RichTextWidget::lostFocus()
{
    // The delay lets the clicked control finish its own event, which could otherwise take the
    // focus back. Calls may pile up, each with its own timer, which merely repeats the step; a
    // timer ends with the panel.
    QTimer::singleShot(10, this, &RichTextWidget::lostFocus2);
}

void RichTextWidget::lostFocus2()
{
    // The editor may have been destroyed between the call and the timer.
    if (!editor)
        return;
    // The panel can sit in another window than the text. Keyboard input goes to the active window,
    // so the editor's window is activated before the editor takes the focus.
    editor->activateWindow();
    editor->setFocus(Qt::OtherFocusReason);
}
