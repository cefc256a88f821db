#pragma once

#include "components/text/textsettings.h"
#include "editor/panels/grouptextstylebuttonwidget.h"

#include <QPointer>
#include <QString>
#include <QTextCharFormat>
#include <QWidget>

#include <functional>

class ColorControlPicker;
class FontComboBox;
class GroupTextAlignmentButtonWidget;
class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QTextEdit;
class StylizedButtonV2;

// The character formatting panel of a text edited in place: it shows the
// format at the editor's cursor (family, web-font variant, size, bold,
// italic, underline, colour, alignment, link) and applies the user's choices
// to the selection, or to the typing format without one. After each choice
// the keyboard focus goes back to the editor.
//
// The panel writes only into the editor's document; the text component turns
// the document back into its stored text when editing ends.
class RichTextWidget : public QWidget
{
    Q_OBJECT

public:
    RichTextWidget(QWidget *parent, QTextEdit *editor);
    ~RichTextWidget() override;

    // The link buttons, or in their place the message that a text shown as an
    // image has no links.
    void setHyperlinkEditable(bool editable);

    // The edited component's settings; new links take its normal link colour
    // and underline.
    TextSettings textSettings;

public slots:
    void fontVariantChanged(int index);
    void textAlignmentChanged(Qt::Alignment alignment);
    void textStyleFlagChanged(GroupTextStyleButtonWidget::StyleFlag flag, bool on);
    void currentCharFormatChanged(const QTextCharFormat &format);
    void cursorPositionChanged();
    void selectionChanged();
    void textFamily(const QFont &font);
    void textFamily(const QString &family);
    // The size comes from the list's current entry; the text is not read.
    void textSize(const QString &text);
    void createHyperlink();
    void modifyHyperlink();
    void removeHyperlink();
    void setTextColor(const QColor &colour);
    // Gives the focus back to the editor a moment later.
    void lostFocus();
    void lostFocus2();
    // The typing format of the first paragraph gets the family and size of
    // the text's first character, or the last ones chosen in an empty text.
    void patchDefaultFont();

private:
    void setupForm();
    void showHyperlinkState(const QString &href);
    void updateLinkActions();
    void showTextColor(const QColor &colour);
    void showAlignment(Qt::Alignment alignment);
    void showCharFormat(const QTextCharFormat &format);
    void showFontVariant(const QTextCharFormat &format, QComboBox *box);
    void fillFontVariantCombo(const QString &family, QComboBox *box);
    // Merges change(format of the run) into each run of characters of the
    // selection as one edit, or into the typing format without a selection.
    void applyPerRun(const std::function<QTextCharFormat(const QTextCharFormat &)> &change);
    // The run of characters carrying the link at the cursor.
    bool linkRangeAtCursor(int *start, int *end);
    void editHyperlink(bool create);

    QGroupBox *groupBox = nullptr;
    GroupTextAlignmentButtonWidget *group_text_align = nullptr;
    ColorControlPicker *bt_color = nullptr;
    QGroupBox *groupBox_2 = nullptr;
    FontComboBox *comboFont = nullptr;
    GroupTextStyleButtonWidget *group_text_style = nullptr;
    QComboBox *comboSize = nullptr;
    QLabel *label_webfont_style = nullptr;
    QComboBox *cb_font_variant = nullptr;
    QGroupBox *groupBox_3 = nullptr;
    QWidget *widget_hyperlink = nullptr;
    StylizedButtonV2 *bt_remove_link = nullptr;
    StylizedButtonV2 *bt_modify_link = nullptr;
    StylizedButtonV2 *bt_create_link = nullptr;
    QLabel *label_hyperlink_message = nullptr;

    QAction *createLinkAction = nullptr;
    QAction *modifyLinkAction = nullptr;
    QAction *removeLinkAction = nullptr;
    QPointer<QTextEdit> editor;
    bool linkSearchBusy = false;
    bool colorBusy = false;
};
