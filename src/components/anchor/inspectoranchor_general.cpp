/*
 * Edits the name of an anchor in a single line field. The constructor restricts what can be typed
 * and explains a refused input; initMapProperties then ties the field to the name in the anchor's
 * data through the properties manager.
 */
#include "components/anchor/inspectoranchor_general.h"

#include "components/anchor/trelmdataanchor.h"
#include "components/anchor/trelmmoduleanchor.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "ui_inspect_anchor_general.h"
#include "widgets/styled/refusedinputnotice.h"

#include <QRegExpValidator>

namespace {

// Used for both the field's limit and the text of the notice, so the two agree.
constexpr int MaximumNameLength = 15;

} // namespace

InspectorAnchor_general::InspectorAnchor_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
    , ui(std::make_unique<Ui_inspect_anchor_generalClass>())
{
    ui->setupUi(this);
    // The name goes into page addresses after "#anchor-": nothing that
    // would need escaping there.
    auto *validator = new QRegExpValidator(
        QRegExp(QStringLiteral("[A-Za-z0-9_-]+"), Qt::CaseSensitive, QRegExp::RegExp), this);
    ui->edit_anchor_name->setValidator(validator);
    // The expression above sets no upper length, so the limit is kept by the field.
    ui->edit_anchor_name->setMaxLength(MaximumNameLength);
    RefusedInputNotice::watch(
        ui->edit_anchor_name,
        tr("An anchor's name takes letters A to Z, digits, \"_\" and \"-\", at most %1 of them.")
            .arg(MaximumNameLength));
}

InspectorAnchor_general::~InspectorAnchor_general() = default;

QString InspectorAnchor_general::iconName() const
{
    return QStringLiteral("inspect_anchor.png");
}

bool InspectorAnchor_general::acceptsMultipleSelection() const
{
    return true;
}

void InspectorAnchor_general::initMapProperties(WysiwygDataGeneric *data,
                                                WysiwygModuleGeneric *module)
{
    // Both the module and the data must be an anchor's; otherwise the field stays unbound by this
    // call.
    if (!qobject_cast<TrelmModuleAnchor *>(module))
        return;
    if (auto *anchor = dynamic_cast<TrelmDataAnchor *>(data))
        propertiesManager()->bindLineEdit(ui->edit_anchor_name, &anchor->anchor_name);
}
