/*
 * Shows text wrapped in alignment and colour markup and turns clicked link keys into addresses.
 * The undecorated text is kept so that a click can set it again without nesting the markup.
 */
#include "widgets/styled/ovadvancedtextbrowser.h"

#include "core/foundation/ovbrowserlauncher.h"
#include "core/foundation/applicationlinks.h"

OvAdvancedTextBrowser::OvAdvancedTextBrowser(QWidget *parent, const char *name)
    : QLabel(parent)
{
    setObjectName(QLatin1String(name ? name : ""));
    setWordWrap(true);
    setFrameStyle(0);
    connect(this, &QLabel::linkActivated, this, &OvAdvancedTextBrowser::onLinkClicked);
}

void OvAdvancedTextBrowser::setTextAlignment(int alignment)
{
    m_alignment = alignment;
}

void OvAdvancedTextBrowser::setOpenLinks(bool open)
{
    m_openLinks = open;
}

void OvAdvancedTextBrowser::setLink(const QString &key, const QString &address)
{
    // resolveLink() looks up the simplified key, so a key with outer or doubled blanks is not
    // found.
    m_links.insert(key, address);
}

void OvAdvancedTextBrowser::setText(const QString &text, const QColor &colour)
{
    if (text.isEmpty())
        return;
    m_text = text;
    QString decorated = text;
    if (colour.isValid())
        decorated = QStringLiteral("<font color='%1'>%2</font>").arg(colour.name(), decorated);
    // Left and justified text pass unwrapped. A new alignment shows only at the next setText().
    switch (m_alignment & Qt::AlignHorizontal_Mask) {
    case Qt::AlignRight:
        decorated = QStringLiteral("<div align=right>%1</div>").arg(decorated);
        break;
    case Qt::AlignHCenter:
        decorated = QStringLiteral("<div align=center>%1</div>").arg(decorated);
        break;
    default:
        break;
    }
    QLabel::setText(decorated);
}

void OvAdvancedTextBrowser::setText(const QString &text)
{
    setText(text, QColor());
}

QString OvAdvancedTextBrowser::resolveLink(const QString &link) const
{
    const QString key = link.simplified();
    const auto own = m_links.constFind(key);
    // An own link with an empty address still counts as found and hides the application's entry.
    if (own != m_links.cend())
        return own.value();
    const QString address = applicationLink(key);
    return address.isEmpty() ? key : address;
}

void OvAdvancedTextBrowser::openLink(const QString &link)
{
    OvBrowserLauncher::openUrl(resolveLink(link), false);
}

void OvAdvancedTextBrowser::onLinkClicked(const QString &link)
{
    // Set again without a colour, so a colour given earlier is dropped.
    setText(m_text, QColor());
    const QString address = resolveLink(link);
    emit advancedTextLinkClicked(address);
    // openLink() resolves once more; an address that is not itself a key comes back simplified but
    // otherwise unchanged.
    if (m_openLinks)
        openLink(address);
}
