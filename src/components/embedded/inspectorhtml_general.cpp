/*
 * Binds the fields of a custom-HTML block to an editing sheet and writes file references into its
 * code. initMapProperties() keeps the block in mHtmlData, without which onInsertUrl() does
 * nothing. That slot asks findFileUrlAt() for a reference around the cursor, writes the chosen
 * file over it or at the cursor, and ends with updateAttachedFiles(), which goes over the
 * manager's modules rather than mHtmlData alone. The highlighter and the search share one pattern.
 */
#include "components/embedded/inspectorhtml_general.h"

#include "editor/resources/resourcesmanagerdialog.h"
#include "components/embedded/trelmdatahtml.h"
#include "components/embedded/trelmmodulehtml.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "editor/view/wysiwygview.h"
#include "model/site/projectcontext.h"
#include "model/site/webproject.h"
#include "ui_inspect_html_general.h"
#include "widgets/styled/htmlsyntaxhighlighter.h"

#include <QFileInfo>
#include <QRegExp>
#include <QSignalBlocker>
#include <QTextCursor>

namespace {

QRegExp fileReferencePattern()
{
    QRegExp pattern(HtmlCodeData::fileMarkerPattern, Qt::CaseSensitive, QRegExp::RegExp);
    // Minimal matching ends a match at the first close it can, where a greedy one could run on to
    // a later one.
    pattern.setMinimal(true);
    return pattern;
}

// Whether the open site's files folder holds name; a broken marker names
// nothing there.
bool isSiteFile(const QString &name)
{
    // With no site open, every name checked counts as missing.
    const WebProject *project = WebProject::current();
    if (!project)
        return false;
    // Folder and name are joined as they stand, so the folder has to bring its own trailing
    // separator. A directory of that name does not count as a file.
    return QFileInfo(project->projectContext().trelmaticFilesFolder() + name).isFile();
}

QTextCharFormat coloured(const QTextCharFormat &base, const QColor &colour)
{
    QTextCharFormat format = base;
    format.setForeground(QBrush(colour, Qt::SolidPattern));
    format.setFontWeight(QFont::Bold);
    return format;
}

} // namespace

InspectorHtml_general::InspectorHtml_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
    , ui(std::make_unique<Ui_inspect_html_generalClass>())
{
    ui->setupUi(this);

    mHighlighter = new HTMLSyntaxHighlighter(ui->code_edit);
    const QTextCharFormat base = ui->code_edit->currentCharFormat();
    QTextCharFormat nonAscii = base;
    nonAscii.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    mHighlighter->setNonAsciiFormat(nonAscii);
    mHighlighter->setCaptureRule(fileReferencePattern(), coloured(base, QColor(0, 0, 255)),
                                 coloured(base, QColor(128, 0, 128)));
    // A reference to a file the site no longer has is shown, not removed.
    QTextCharFormat missing = coloured(base, QColor(Qt::red));
    missing.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    missing.setUnderlineColor(QColor(Qt::red));
    mHighlighter->setCaptureCheck(&isSiteFile, missing);

    ui->sbAddFile->setToolTip(tr("Add the url of a file in your HTML code"));
    ui->sbAddFile->setThemePath(QStringLiteral(":/inspectors/theme-button-generic-gray"));
    connect(ui->sbAddFile, &QAbstractButton::clicked, this, &InspectorHtml_general::onInsertUrl);
}

InspectorHtml_general::~InspectorHtml_general() = default;

int InspectorHtml_general::minimumSheetHeight() const
{
    return 0;
}

QString InspectorHtml_general::iconName() const
{
    return QStringLiteral("inspect_html.png");
}

bool InspectorHtml_general::acceptsMultipleSelection() const
{
    return true;
}

void InspectorHtml_general::initMapProperties(WysiwygDataGeneric *data,
                                              WysiwygModuleGeneric *module)
{
    // Cleared first, so that a sheet given another kind of module, or none, leaves onInsertUrl()
    // without a block instead of with the previous one.
    mHtmlData = nullptr;
    if (!qobject_cast<TrelmModuleHtml *>(module))
        return;
    mHtmlData = dynamic_cast<TrelmDataHtml *>(data);
    if (!mHtmlData)
        return;
    WysiwygPropertiesManager *manager = propertiesManager();
    manager->bindCheckBox(ui->cb_enabled_preview, &mHtmlData->enabled_preview);
    manager->bindGroupBox(ui->main_box, mHtmlData->html_data.activeField());
    manager->bindPlainTextEdit(ui->code_edit, mHtmlData->html_data.codeField());
    manager->bindLineEdit(ui->html_description, &mHtmlData->html_desc);
    // Files may have come or gone since the code was last shown. Colouring
    // is no edit of the code.
    const QSignalBlocker blocker(ui->code_edit);
    mHighlighter->rehighlight();
}

void InspectorHtml_general::findFileUrlAt(const QTextCursor &cursor, int &start, int &end,
                                          QString &name) const
{
    start = -1;
    end = -1;
    // toPlainText() gives one character for each paragraph break, so an index into this text is
    // also a cursor position in the document.
    const QString text = ui->code_edit->document()->toPlainText();
    const int selectionStart = cursor.selectionStart();
    const int selectionEnd = cursor.selectionEnd();
    QRegExp pattern = fileReferencePattern();
    int index = pattern.indexIn(text, 0);
    while (index >= 0) {
        const int length = pattern.matchedLength();
        const QString file = pattern.cap(1);
        // Both bounds are strict: for a reference at 10 with length 20, a selection within 11 to
        // 29 counts, while a cursor at 10 or at 30 stands outside and inserts beside it. A match
        // with an empty file name never counts.
        if (!file.isEmpty() && index < selectionStart && selectionEnd < index + length) {
            start = index;
            end = index + length;
            name = file;
        }
        // Going on from the next character, not from the end of the match, finds overlapping
        // matches too.
        index = pattern.indexIn(text, index + 1);
    }
}

void InspectorHtml_general::onInsertUrl()
{
    // Only a bound block has code to write into.
    if (!mHtmlData)
        return;
    int start = -1;
    int end = -1;
    QString current;
    findFileUrlAt(ui->code_edit->textCursor(), start, end, current);

    const QString chosen = ResourcesManagerDialog::chooseFile(view(), QString(), current, {});
    if (!chosen.isEmpty()) {
        if (start >= 0) {
            // Selecting the whole reference makes insertPlainText() replace it. With none found
            // the cursor is left alone, and text the user had selected is replaced instead.
            QTextCursor reference = ui->code_edit->textCursor();
            reference.setPosition(start);
            reference.setPosition(end, QTextCursor::KeepAnchor);
            ui->code_edit->setTextCursor(reference);
        }
        ui->code_edit->insertPlainText(HtmlCodeData::fileReference(chosen));
    }
    // Runs after a cancelled choice too, which leaves the code as it was.
    updateAttachedFiles();
}

void InspectorHtml_general::updateAttachedFiles()
{
    bool changed = false;
    const QList<WysiwygModuleGeneric *> edited = propertiesManager()->modules();
    for (WysiwygModuleGeneric *module : edited) {
        auto *block = dynamic_cast<TrelmDataHtml *>(module->referenceData());
        if (!block)
            continue;
        // The copy taken beforehand tells whether attaching altered the block; however many blocks
        // were altered, one notification follows the loop.
        const HtmlCodeData before = block->html_data;
        block->html_data.attachReferencedFiles();
        changed = changed || !block->html_data.isEqual(before);
    }
    if (changed)
        propertiesManager()->notifyPropertyChanged();
}
