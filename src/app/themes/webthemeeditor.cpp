#include "app/themes/webthemeeditor.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

WebThemeEditor::WebThemeEditor(QWidget *parent)
    : QDialog(parent)
{
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("leHarmonyName"));
    auto *form = new QFormLayout;
    form->addRow(tr("Name:"), m_name);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

WebThemeEditor::~WebThemeEditor() = default;

void WebThemeEditor::setHarmony(const ColorHarmony &harmony)
{
    m_harmony = harmony;
    m_name->setText(harmony.mName);
}

ColorHarmony WebThemeEditor::harmony() const
{
    ColorHarmony edited = m_harmony;
    edited.mName = m_name->text();
    return edited;
}
