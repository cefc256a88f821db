#include "widgets/styled/stylizedmessagebox.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QLabel>
#include <QPair>
#include <QPushButton>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>
#include <QVector>

#include <algorithm>

namespace {

QLabel *makeLabel(QWidget *parent, QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical,
                  bool wordWrap, const QString &styleSheet)
{
    auto *label = new QLabel(parent);
    // What a box says often quotes others (a file's name, a server's reply
    // or certificate): it is shown as it stands, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setSizePolicy(horizontal, vertical);
    label->setWordWrap(wordWrap);
    label->setStyleSheet(styleSheet);
    return label;
}

// Whether the glyphs of font's face share one advance, as those of a
// fixed-width face do, whether or not the face declares it (Noto Sans Mono,
// which many systems make their first monospace face, declares nothing).
bool sharesOneAdvance(const QFont &font)
{
    const QFontMetricsF metrics(font);
    const qreal advance = metrics.horizontalAdvance(QLatin1Char('M'));
    if (advance <= 0)
        return false;
    for (const QChar c : QStringLiteral("il.:W0_ ")) {
        if (!qFuzzyCompare(metrics.horizontalAdvance(c), advance))
            return false;
    }
    return true;
}

// The desktop's fixed-width face where its glyphs share one advance (a
// desktop without a theme gives its ordinary face), else the system's
// first monospace face where they do, else the first installed family
// whose glyphs do, those that say they are fixed-width first.
QFont fixedWidthFont()
{
    const QFont system = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (sharesOneAdvance(system))
        return system;
    QFont font = system;
    font.setFamily(QStringLiteral("monospace"));
    font.setStyleHint(QFont::TypeWriter);
    if (sharesOneAdvance(font))
        return font;
    const QFontDatabase database;
    const QStringList families = database.families(QFontDatabase::Latin);
    for (const bool declared : {true, false}) {
        for (const QString &family : families) {
            if (database.isPrivateFamily(family) || database.isFixedPitch(family) != declared)
                continue;
            font.setFamily(family);
            // Only the family itself, not a face put in its place.
            if (QFontInfo(font).family() == family && sharesOneAdvance(font))
                return font;
        }
    }
    return system;
}

// The text for a wrapped label, with a break opportunity (a zero-width
// space) between the characters of every word wider than half the screen:
// a word no line holds, such as a certificate's name or a file's, wraps
// where the line ends instead of widening the box past the screen. A word
// holding one of the lines shown whole (a fingerprint the box's
// fixed-width line shows too) stays as it is, to be read as it is: that
// line makes the box as wide.
QString withLongWordsBreakable(const QLabel *label, const QString &text,
                               const QStringList &shownWhole)
{
    // The label's style sheet sets its face.
    label->ensurePolished();
    const QFontMetrics metrics = label->fontMetrics();
    const QScreen *screen = label->screen();
    const int widest = (screen ? screen->availableGeometry().width() : 800) / 2;
    // Where the text holds a line shown whole. The line breaker may find
    // opportunities inside it (after a '/' of a base64 fingerprint): every
    // piece of it stays as it is.
    QVector<QPair<int, int>> wholeSpans;
    for (const QString &line : shownWhole) {
        if (line.isEmpty())
            continue;
        for (int at = text.indexOf(line); at >= 0; at = text.indexOf(line, at + line.size()))
            wholeSpans.append({at, at + line.size()});
    }
    QString shown;
    QTextBoundaryFinder lineBreaks(QTextBoundaryFinder::Line, text);
    int start = 0;
    for (int end = lineBreaks.toNextBoundary(); end > 0; end = lineBreaks.toNextBoundary()) {
        const QString word = text.mid(start, end - start);
        const bool whole = std::any_of(wholeSpans.cbegin(), wholeSpans.cend(),
                                       [start, end](const QPair<int, int> &span) {
                                           return start < span.second && span.first < end;
                                       });
        start = end;
        if (whole || metrics.horizontalAdvance(word) <= widest) {
            shown += word;
            continue;
        }
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, word);
        int from = 0;
        for (int to = characters.toNextBoundary(); to > 0; to = characters.toNextBoundary()) {
            if (from > 0)
                shown += QChar(0x200b);
            shown += word.midRef(from, to - from);
            from = to;
        }
    }
    return shown;
}

} // namespace

StylizedMessageBox::StylizedMessageBox(QWidget *parent, const QPixmap &pixmap,
                                       const QString &title, const QString &text,
                                       const QString &informativeText)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    m_iconLabel = makeLabel(this, QSizePolicy::Maximum, QSizePolicy::Preferred, false, QString());
    m_titleLabel = makeLabel(this, QSizePolicy::Preferred, QSizePolicy::Maximum, true,
                             QStringLiteral("*{font-size:13px;font-weight:bold}"));
    m_textLabel = makeLabel(this, QSizePolicy::Preferred, QSizePolicy::Maximum, true,
                            QStringLiteral("*{font-size:11px}"));
    m_informativeLabel = makeLabel(this, QSizePolicy::Preferred, QSizePolicy::Expanding, true,
                                   QStringLiteral("*{font-size:13px}"));
    // Never wrapped: what must be compared character by character is shown
    // whole.
    m_fixedWidthLabel = makeLabel(this, QSizePolicy::Preferred, QSizePolicy::Maximum, false,
                                  QStringLiteral("*{font-size:12px}"));
    m_fixedWidthLabel->setFont(fixedWidthFont());
    m_fixedWidthLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_fixedWidthLabel->setObjectName(QStringLiteral("fixedWidthText"));
    m_titleLabel->setObjectName(QStringLiteral("title"));
    m_textLabel->setObjectName(QStringLiteral("text"));
    m_informativeLabel->setObjectName(QStringLiteral("informativeText"));
    m_buttonBox = new QDialogButtonBox(this);
    mGridLayout = new QGridLayout(this);

    const Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;
    m_iconLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_titleLabel->setAlignment(topLeft);
    m_textLabel->setAlignment(topLeft);
    m_informativeLabel->setAlignment(topLeft);
    m_fixedWidthLabel->setAlignment(topLeft);
    m_fixedWidthLabel->hide();

    mGridLayout->addWidget(m_iconLabel, 0, 0, 2, 1);
    mGridLayout->addWidget(m_titleLabel, 0, 1, 1, 1);
    auto *textLayout = new QVBoxLayout;
    textLayout->addWidget(m_textLabel);
    textLayout->addWidget(m_fixedWidthLabel);
    mGridLayout->addLayout(textLayout, 1, 1, 1, 1);
    mGridLayout->addWidget(m_informativeLabel, 2, 0, 1, 2);
    // Row 3 is the callers'.
    mGridLayout->addWidget(m_buttonBox, 4, 0, 1, 2);

    setPixmap(pixmap);
    setTitle(title);
    setText(text);
    setInformativeText(informativeText);

    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_buttonBox, &QDialogButtonBox::helpRequested, this, &StylizedMessageBox::helpRequested);
    connect(m_buttonBox, &QDialogButtonBox::clicked, this, &StylizedMessageBox::internal_clicked);
}

StylizedMessageBox::~StylizedMessageBox() = default;

void StylizedMessageBox::setPixmap(const QPixmap &pixmap)
{
    m_iconLabel->setPixmap(pixmap);
}

void StylizedMessageBox::setTitle(const QString &title)
{
    m_title = title;
    m_titleLabel->setText(withLongWordsBreakable(m_titleLabel, title, shownWhole()));
}

void StylizedMessageBox::setText(const QString &text)
{
    m_text = text;
    m_textLabel->setText(withLongWordsBreakable(m_textLabel, text, shownWhole()));
}

void StylizedMessageBox::setInformativeText(const QString &text)
{
    m_informativeText = text;
    m_informativeLabel->setText(
        withLongWordsBreakable(m_informativeLabel, text, shownWhole()));
}

void StylizedMessageBox::setFixedWidthText(const QString &text)
{
    m_fixedWidthLabel->setText(text);
    m_fixedWidthLabel->setVisible(!text.isEmpty());
    // What it shows whole, the wrapped texts show whole too.
    setTitle(m_title);
    setText(m_text);
    setInformativeText(m_informativeText);
}

QStringList StylizedMessageBox::shownWhole() const
{
    return m_fixedWidthLabel->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString StylizedMessageBox::fixedWidthText() const
{
    return m_fixedWidthLabel->text();
}

QString StylizedMessageBox::title() const
{
    return m_title;
}

QString StylizedMessageBox::text() const
{
    return m_text;
}

QString StylizedMessageBox::informativeText() const
{
    return m_informativeText;
}

void StylizedMessageBox::setStandardButtons(QDialogButtonBox::StandardButtons buttons)
{
    m_buttonBox->setStandardButtons(buttons);
}

void StylizedMessageBox::setDefaultButton(QPushButton *button)
{
    if (!button)
        return;
    const QList<QPushButton *> buttons = findChildren<QPushButton *>();
    for (QPushButton *other : buttons) {
        other->setDefault(false);
        other->setAutoDefault(false);
    }
    button->setFocus(Qt::OtherFocusReason);
    button->setDefault(true);
}

void StylizedMessageBox::setDefaultButton(QDialogButtonBox::StandardButton which)
{
    setDefaultButton(m_buttonBox->button(which));
}

QSize StylizedMessageBox::sizeHint() const
{
    return QSize(400, 100);
}

int StylizedMessageBox::exec()
{
    m_informativeLabel->setVisible(!m_informativeText.isEmpty());
    return QDialog::exec();
}

void StylizedMessageBox::internal_clicked(QAbstractButton *button)
{
    m_clickedButton = qobject_cast<QPushButton *>(button);
    mClickedStandardButton = m_buttonBox->standardButton(button);
    emit clicked(button);
}

int StylizedMessageBox::warning(QWidget *parent, const QString &windowTitle, const QString &title,
                                const QString &text, const QString &informativeText,
                                QDialogButtonBox::StandardButtons buttons,
                                QDialogButtonBox::StandardButton defaultButton)
{
    return run(parent, QStringLiteral(":/images/about.png"), windowTitle, title, text, QString(),
               informativeText, buttons, defaultButton);
}

int StylizedMessageBox::warningWithFixedWidthLine(QWidget *parent, const QString &windowTitle,
                                                  const QString &title, const QString &text,
                                                  const QString &fixedWidthText,
                                                  const QString &informativeText,
                                                  QDialogButtonBox::StandardButtons buttons,
                                                  QDialogButtonBox::StandardButton defaultButton)
{
    return run(parent, QStringLiteral(":/images/about.png"), windowTitle, title, text,
               fixedWidthText, informativeText, buttons, defaultButton);
}

int StylizedMessageBox::information(QWidget *parent, const QString &windowTitle,
                                    const QString &title, const QString &text,
                                    const QString &informativeText,
                                    QDialogButtonBox::StandardButtons buttons,
                                    QDialogButtonBox::StandardButton defaultButton)
{
    return run(parent, QStringLiteral(":/images/infos.png"), windowTitle, title, text, QString(),
               informativeText, buttons, defaultButton);
}

int StylizedMessageBox::run(QWidget *parent, const QString &iconPath, const QString &windowTitle,
                            const QString &title, const QString &text,
                            const QString &fixedWidthText, const QString &informativeText,
                            QDialogButtonBox::StandardButtons buttons,
                            QDialogButtonBox::StandardButton defaultButton)
{
    StylizedMessageBox box(parent, QPixmap(), QString(), QString(), QString());
    box.setWindowTitle(windowTitle);
    box.setPixmap(QPixmap(iconPath));
    box.setTitle(title);
    box.setText(text);
    box.setFixedWidthText(fixedWidthText);
    box.setInformativeText(informativeText);
    box.setStandardButtons(buttons);
    box.setDefaultButton(defaultButton);
    box.exec();
    return box.mClickedStandardButton;
}
