/*
 * Sets up, sizes and paints a button in the editor. A new button gets its sample content before
 * the renderer is started, so the first rendering already shows it; later geometry changes copy
 * the stored size into the look. Painting draws the rendering first and the editor's own marks
 * over it: the link overlay, or a dashed frame when no link is defined. If the component data is
 * of another class, the steps that need a button are skipped.
 */
#include "components/button/trelmmodulebutton.h"

#include "components/button/trelmdatabutton.h"
#include "components/button/trelmlanguagedatabutton.h"
#include "editor/framework/wysiwygcomponent.h"

#include <QPainter>
#include <QPen>

TrelmModuleButton::TrelmModuleButton() = default;

TrelmModuleButton::~TrelmModuleButton() = default;

void TrelmModuleButton::initComponent(bool isNew)
{
    TrelmModuleGeneric::initComponent(isNew);
    auto *button = dynamic_cast<TrelmDataButton *>(componentData());
    if (isNew && button)
        fillSampleContent(button);
    if (item())
        item()->setMinimumSize(QSize(5, 5));
    initializingWebKitRenderer();
    reloadWebKitRenderer();
}

void TrelmModuleButton::fillSampleContent(TrelmDataButton *button)
{
    TrelmLanguageDataButton *record = button->languageData(getCurrentLangCode());
    button->setSize(QSize(130, 30));
    ButtonGraphicProperties &look = button->graphic_props;
    // There may be no record for the edited language; the look is still set then, and only the
    // label is left out.
    if (record) {
        record->label = (look.link.isBlogLink() ? tr("Sample % comments") : tr("Sample text"))
                            .trimmed();
    }
    look.button_style = 2;
    look.enabled_over = true;
    look.enabled_active = true;
    // The three states get the same settings except for the background: state 0 is the lighter
    // grey, 1 and 2 the darker one. deriveStateColors() runs last, once the state's own colours
    // are in place.
    for (int index = 0; index < 3; ++index) {
        ButtonStateProperties *state = look.state(index);
        state->personalized_bg = true;
        state->personalized_text = true;
        state->chain_colors = true;
        state->font_color.setColor(QColor(QStringLiteral("#ffffff")));
        state->bg.color.setColor(QColor(index == 0 ? QStringLiteral("#5c5c5c")
                                                   : QStringLiteral("#3d3d3d")));
        ButtonGraphicProperties::deriveStateColors(*state, true);
    }
}

void TrelmModuleButton::geometryChanged(const QString &reason)
{
    TrelmModuleGeneric::geometryChanged(reason);
    // The base runs first, so the size copied here is the one that stands after its handling.
    if (auto *button = dynamic_cast<TrelmDataButton *>(componentData()))
        button->graphic_props.setSize(button->geometry.size);
}

bool TrelmModuleButton::onPropertyChanged(QObject *sender, WysiwygDataGeneric *data,
                                          WysiwygDataGeneric *referenceData)
{
    Q_UNUSED(sender)
    Q_UNUSED(data)
    Q_UNUSED(referenceData)
    return false;
}

void TrelmModuleButton::paintComponent(QPainter *painter)
{
    const auto *button = dynamic_cast<const TrelmDataButton *>(componentData());
    if (!button)
        return;
    paintWebKitRendering(painter);
    QStringList overlays;
    const QRect box(QPoint(0, 0), button->geometry.size);
    if (button->graphic_props.link.isDefined()) {
        overlays.append(QStringLiteral("link"));
    } else {
        // A button without a link does nothing on the published page (one
        // whose page was deleted and that was kept): it shows so.
        painter->save();
        // The frame lies one pixel inside the box: at 130×30 it runs from 1 to 128 across and from
        // 1 to 28 down. The surrounding save and restore keep the dashed pen out of the
        // link_icon() call below.
        painter->setPen(QPen(QColor(0xc0, 0x30, 0x30), 1, Qt::DashLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(box.adjusted(1, 1, -2, -2));
        painter->restore();
    }
    link_icon(painter, box, overlays);
}

bool TrelmModuleButton::isRotatable() const
{
    return true;
}


QString TrelmModuleButton::inspectorTitle() const
{
    return tr("Button properties");
}
