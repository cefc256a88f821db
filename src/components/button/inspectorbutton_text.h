#pragma once

#include "editor/inspector/wysiwyginspectorsheet.h"
#include "model/legacy/buttonlookholder.h"

#include <QList>
#include <QString>

class FontComboBox;
class GroupTextAlignmentButtonWidget;
class GroupTextStyleButtonWidget;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class ButtonGraphicProperties;

// The label of a styled button (of a button component or of a site search
// box): its text and tooltip in the language being
// edited, its font family, size, alignment, bold and italic flags and its
// inner margin. Underlining is chosen per state on the look page.
//
// Label and tooltip are typed into every selected button at once, as one
// undoable change; the font controls are bound through the properties
// manager like those of any page.
class InspectorButton_text : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorButton_text(QWidget *parent = nullptr);
    ~InspectorButton_text() override;

    int minimumSheetHeight() const override;
    QString iconName() const override;
    bool acceptsMultipleSelection() const override;
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

public slots:
    void onLabelChanged(const QString &text);
    void onTooltipChanged(const QString &text);

private:
    void setupForm();

    // The look of data when its button has texts of its own, which this
    // page edits; with create the edited language's record is made when
    // missing.
    ButtonGraphicProperties *boundLook(WysiwygDataGeneric *data, WysiwygModuleGeneric *module,
                                       bool create) const;
    // The field of the edited language in the reference data of module;
    // null when the record is missing and create is false.
    QString *textOf(WysiwygModuleGeneric *module, ButtonLookHolder::Text field, bool create) const;
    // Shows in edit the text that every bound component has in the edited
    // language, or nothing when they differ.
    void showCommonText(QLineEdit *edit, ButtonLookHolder::Text field);
    void writeText(ButtonLookHolder::Text field, const QString &text);

    QGroupBox *groupBox_2 = nullptr;
    QLabel *label = nullptr;
    QLineEdit *edit_button_label = nullptr;
    QLabel *label_5 = nullptr;
    QLineEdit *edit_tooltip = nullptr;
    QGroupBox *groupBox = nullptr;
    FontComboBox *comboFont = nullptr;
    GroupTextAlignmentButtonWidget *group_text_align = nullptr;
    GroupTextStyleButtonWidget *group_text_style = nullptr;
    QComboBox *comboSize = nullptr;
    QLabel *label_6 = nullptr;
    QComboBox *cb_text_margin = nullptr;

    // The language edited when the page was last bound.
    QString m_langCode;
};
