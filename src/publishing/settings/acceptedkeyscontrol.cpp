/*
 * Shows how many certificates and host keys are recorded for one web space and lets the user drop
 * them. The counts are not kept: refresh() reads the two record files each time, and
 * setWebSpace(), the constructor and forget() all end in it. Label and button therefore follow the
 * files and not a remembered state.
 */
#include "publishing/settings/acceptedkeyscontrol.h"

#include "publishing/publisher/webspaceconnection.h"
#include "publishing/vfs/servertrustrecords.h"
#include "widgets/styled/stylizedmessagebox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// Made anew for each use, so a refresh never shows counts left over from an earlier read.
ServerTrustRecords recordsOf(const QString &webSpace)
{
    return ServerTrustRecords(WebSpaceConnection::acceptedCertificatesFile(webSpace),
                              WebSpaceConnection::knownHostsFile(webSpace));
}

} // namespace

AcceptedKeysControl::AcceptedKeysControl(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AcceptedKeysControl"));
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("lAcceptedKeys"));
    // An error text is shown here too; as plain text, a "<" in it is not taken for markup.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    m_forget = new QPushButton(tr("Forget them"), this);
    m_forget->setObjectName(QStringLiteral("pbForgetAcceptedKeys"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label, 1);
    layout->addWidget(m_forget);
    connect(m_forget, &QPushButton::clicked, this, &AcceptedKeysControl::forget);
    // No web space is set yet, so the row starts with the "No certificate" sentence and a disabled
    // button.
    refresh();
}

void AcceptedKeysControl::setWebSpace(const QString &name)
{
    m_webSpace = name;
    refresh();
}

void AcceptedKeysControl::refresh()
{
    ServerTrustRecords records = recordsOf(m_webSpace);
    // Without a name nothing is read, and that is not treated as an error.
    const bool read = !m_webSpace.isEmpty() && records.read();
    const int certificates = records.certificates();
    const int hostKeys = records.hostKeys();
    QString text;
    if (!m_webSpace.isEmpty() && !read)
        text = records.errorString();
    else if (certificates == 0 && hostKeys == 0)
        text = tr("No certificate or SSH host key was accepted for this web space.");
    else
        text = tr("Accepted for this web space: %1, %2.")
                   .arg(tr("%n certificate(s)", nullptr, certificates),
                        tr("%n SSH host key(s)", nullptr, hostKeys));
    m_label->setText(text);
    // What cannot be read can be forgotten all the same.
    m_forget->setEnabled(!m_webSpace.isEmpty() && (!read || certificates + hostKeys > 0));
}

void AcceptedKeysControl::forget()
{
    const int answer = StylizedMessageBox::warning(
        this, tr("Accepted certificates and host keys"),
        tr("Forget what was accepted for this web space?"),
        tr("Each server is asked about again at its next connection."), QString(),
        QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No);
    // Closing the question counts as a refusal, as does No, the default button.
    if (answer != QDialogButtonBox::Yes)
        return;
    ServerTrustRecords records = recordsOf(m_webSpace);
    // The error text is taken from the same object whose forget() failed.
    if (!records.forget()) {
        StylizedMessageBox::warning(this, tr("Accepted certificates and host keys"),
                                    tr("Not everything could be forgotten"),
                                    records.errorString(), QString(), QDialogButtonBox::Ok,
                                    QDialogButtonBox::Ok);
    }
    // Runs after a failure too: part of the records may be gone, so they are counted again.
    refresh();
}
