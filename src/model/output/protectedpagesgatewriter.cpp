#include "model/output/protectedpagesgatewriter.h"

#include "core/foundation/containedfile.h"
#include "core/language/languagesupport.h"
#include "model/output/passworddigest.h"
#include "model/output/projectgeneration.h"
#include "model/output/protectedpagesgate.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/webproject.h"

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>
#include <QtGlobal>

namespace {

// The gate's closed pages say why in the site's language; untranslated,
// the message's English text follows its tag.
const char ClosedContext[] = "WebPagedata";
const char *const ClosedMessage = QT_TRANSLATE_NOOP(
    "WebPagedata",
    "ext-message:This page cannot be opened: the web server gives this site's scripts no place "
    "to keep logins and password tries, so no password is checked.\n"
    "If this is your site, the log of its publication tells you what to do.");
const char *const TakenMessage = QT_TRANSLATE_NOOP(
    "WebPagedata",
    "ext-message:This page cannot be opened: every place where this site's scripts may keep "
    "logins and password tries holds something that is not the web server's own, so no "
    "password is checked.\n"
    "If this is your site, the log of its publication tells you what to do.");
const char *const NotWrittenMessage = QT_TRANSLATE_NOOP(
    "WebPagedata",
    "ext-message:This page cannot be opened at the moment: the web server cannot write where "
    "this site's scripts keep logins and password tries (its disk may be full), so no password "
    "is checked.\nIf this is your site, tell your host.");
const char *const NoKeyMessage = QT_TRANSLATE_NOOP(
    "WebPagedata",
    "ext-message:This page cannot be opened: the web server cannot read this site's records key, "
    "the file .htZuPrivateKey.php, which names the place where its scripts keep logins and "
    "password tries, so no password is checked.\nIf this is your site: where the file is missing "
    "from the site's folder on the server, publish the site again; where it is there, give it "
    "mode 0644 (0640 only where its group is the web server's).");

QString closedText(const char *message, const QString &language)
{
    QString text = LanguageSupport::translateIn(ClosedContext, message, language);
    const QString tag = QStringLiteral("ext-message:");
    if (text.startsWith(tag))
        text = text.mid(tag.size());
    return text;
}

ProtectedPagesGate::ClosedPages closedPages(const QString &language)
{
    ProtectedPagesGate::ClosedPages pages;
    pages.noPlace = ProtectedPagesGate::closedPage(language, closedText(ClosedMessage, language));
    pages.placeTaken = ProtectedPagesGate::closedPage(language, closedText(TakenMessage, language));
    pages.notWritten =
        ProtectedPagesGate::closedPage(language, closedText(NotWrittenMessage, language));
    pages.noKey = ProtectedPagesGate::closedPage(language, closedText(NoKeyMessage, language));
    return pages;
}

// What an earlier run left at path; empty when there is nothing to read.
// The gate's own files are small: anything larger is none of them.
constexpr qint64 MaxKeptSize = 1024 * 1024;

// What the output keeps at path, read only where its folder holds it.
QByteArray keptBytes(const ProjectGeneration &run, const QString &path)
{
    QByteArray bytes;
    ContainedFile::read(run.outputBound(), path, MaxKeptSize, &bytes);
    return bytes;
}

} // namespace

void ProtectedPagesGateWriter::write(ProjectGeneration &run, const ProtectedPagesGate &gate)
{
    WebProject *site = run.project();
    if (run.isPreview() || gate.isEmpty() || !site)
        return;
    // The digest of the gate published last stays while it is one of the
    // password: an unchanged gate is not published again, and its logins
    // go on. A gate of an older form, or another password, gets a new one.
    const QString name = ProtectedPagesGate::gateFileName();
    if (site->generalSettings()->isAccessPasswordMissing()) {
        // The secret store did not give the password: no gate is made of
        // another one, such as the empty one.
        run.addGeneratedFile(name);
        run.reportFailedElement(name);
        return;
    }
    const QString password = site->generalSettings()->accessPassword();
    const QString path = run.outputFilePath(name);
    const QString digestName = ProtectedPagesGate::digestFileName();
    const QString digestPath = run.outputFilePath(digestName);
    // A gate of before held its digest itself.
    const QByteArray kept = keptBytes(run, digestPath);
    QString digest = ProtectedPagesGate::digestOf(kept);
    if (digest.isEmpty())
        digest = ProtectedPagesGate::digestOf(keptBytes(run, path));
    if (!PasswordDigest::matches(password, digest))
        digest = PasswordDigest::make(password);
    // A browser without the prompt's script posts the password as typed; a
    // PHP without the intl extension cannot compose it: the decomposed
    // form has a digest of its own where it differs.
    QString decomposed;
    if (password.normalized(QString::NormalizationForm_D)
        != password.normalized(QString::NormalizationForm_C)) {
        decomposed = ProtectedPagesGate::decomposedDigestOf(kept);
        if (!PasswordDigest::matches(password, decomposed, QString::NormalizationForm_D))
            decomposed = PasswordDigest::make(password, QString::NormalizationForm_D);
        if (decomposed.isEmpty())
            digest.clear();
    }
    if (digest.isEmpty()) {
        // Without a digest no password could open the pages.
        run.addGeneratedFile(name);
        run.reportFailedElement(name);
        run.addGeneratedFile(digestName);
        run.reportFailedElement(digestName);
        return;
    }
    // The digest is a secret of the site's folder too.
    run.writeFileIfChanged(digestName, ProtectedPagesGate::digestFile(digest, decomposed), true);
    // The closed page speaks the language of the page asked for.
    const QString language = site->messageLanguage();
    QMap<QString, ProtectedPagesGate::ClosedPages> byLanguage;
    for (const QString &pageLanguage : gate.pageLanguages())
        byLanguage.insert(pageLanguage, closedPages(pageLanguage));
    run.writeFileIfChanged(name, gate.gateScript(closedPages(language), byLanguage), true);
    // Apache keeps visitors out of the gate's folder; the gate reads it.
    run.writeFileIfChanged(ProtectedPagesGate::accessFileName(), ProtectedPagesGate::accessRules());
    // Where it is not read, a server that lists folders shows these instead.
    for (const QString &index : ProtectedPagesGate::listingStopFileNames())
        run.writeFileIfChanged(index, ProtectedPagesGate::listingStop());
}
