#include "model/output/protectedpagesgate.h"

#include <QCryptographicHash>
#include <QUrl>

namespace {

const char GateConstant[] = "ZU_PROTECTED_GATE";
const char AccessCookie[] = "zu_protected_access";

QString phpString(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

} // namespace

QString ProtectedPagesGate::gateFileName()
{
    return QStringLiteral("zu_protected.php");
}

QString ProtectedPagesGate::contentFileName(const QString &pageFileName)
{
    return QStringLiteral("zu_protected/") + pageFileName + QStringLiteral(".php");
}

QByteArray ProtectedPagesGate::guardedDocument(const QString &document, bool runsPhp)
{
    QString body = document;
    if (!runsPhp)
        body.replace(QLatin1String("<?"), QLatin1String("<?php echo '<?'; ?>"));
    const QString guard = QStringLiteral("<?php if (!defined('%1')) { http_response_code(403); "
                                         "exit; } ?>\n")
                              .arg(QLatin1String(GateConstant));
    return (guard + body).toUtf8();
}

QString ProtectedPagesGate::passwordForm(const QString &pageFileName, const QString &prompt)
{
    const QString action = gateFileName() + QStringLiteral("?page=")
        + QString::fromLatin1(QUrl::toPercentEncoding(pageFileName));
    return QStringLiteral("<div id='ov-password-form-layer' style='position:relative;z-index:100;"
                          "margin:auto;text-align:center;'>\n")
        + QStringLiteral("<form method='post' action='") + action.toHtmlEscaped()
        + QStringLiteral("'><br />")
        + QStringLiteral("<div style='font-size:16px;border:1px solid black;padding:5px;"
                         "width:400px;margin:auto;background-color:#FFFFE0;'>")
        + prompt + QStringLiteral("</div><br />")
        + QStringLiteral("<input type='password' class='zuInputPassword' name='zu_password' /><br />")
        + QStringLiteral("<input type='submit' style='width:50px' value='Ok' /></form>")
        + QStringLiteral("</div>\n");
}

void ProtectedPagesGate::addPage(const QString &pageFileName)
{
    m_pages.insert(pageFileName, contentFileName(pageFileName));
}

QByteArray ProtectedPagesGate::gateScript(const QString &password, const QString &salt) const
{
    const QByteArray digest =
        QCryptographicHash::hash((salt + password).toUtf8(), QCryptographicHash::Sha256).toHex();
    QString pages;
    for (auto it = m_pages.cbegin(); it != m_pages.cend(); ++it)
        pages += QStringLiteral("    %1 => %2,\n").arg(phpString(it.key()), phpString(it.value()));

    QString script = QStringLiteral("<?php\n");
    script += QStringLiteral("define('%1', true);\n").arg(QLatin1String(GateConstant));
    script += QStringLiteral("$zuPages = array(\n") + pages + QStringLiteral(");\n");
    script += QStringLiteral("$zuSalt = %1;\n").arg(phpString(salt));
    script += QStringLiteral("$zuDigest = '%1';\n").arg(QString::fromLatin1(digest));
    script += QStringLiteral("$zuCookie = '%1';\n").arg(QLatin1String(AccessCookie));
    script += QStringLiteral(
        "header('Cache-Control: private, no-store');\n"
        "$zuPage = isset($_GET['page']) && is_string($_GET['page']) ? $_GET['page'] : '';\n"
        "if (!isset($zuPages[$zuPage])) {\n"
        "    http_response_code(403);\n"
        "    exit;\n"
        "}\n"
        // The cookie proves the password without holding it or its digest.
        "$zuToken = hash_hmac('sha256', 'admitted', $zuDigest);\n"
        "$zuAdmitted = isset($_COOKIE[$zuCookie]) && is_string($_COOKIE[$zuCookie])\n"
        "    && hash_equals($zuToken, $_COOKIE[$zuCookie]);\n"
        "if (!$zuAdmitted && isset($_POST['zu_password']) && is_string($_POST['zu_password'])) {\n"
        "    $zuAdmitted = hash_equals($zuDigest, hash('sha256', $zuSalt . $_POST['zu_password']));\n"
        "    if ($zuAdmitted) {\n"
        "        $zuPath = rtrim(str_replace('\\\\', '/', dirname($_SERVER['SCRIPT_NAME'])), '/') . '/';\n"
        "        setcookie($zuCookie, $zuToken, array('path' => $zuPath, 'httponly' => true,\n"
        "            'samesite' => 'Lax', 'secure' => !empty($_SERVER['HTTPS'])\n"
        "                && $_SERVER['HTTPS'] !== 'off'));\n"
        "    }\n"
        "}\n"
        "if (!$zuAdmitted) {\n"
        // Back to the page's form; after a wrong password the page's own
        // script tells the visitor so.
        "    $zuRefused = isset($_POST['zu_password']) ? '?zu_refused=1' : '';\n"
        "    header('Location: ' . rawurlencode($zuPage) . $zuRefused, true, 303);\n"
        "    exit;\n"
        "}\n"
        "header('Content-Type: text/html; charset=utf-8');\n"
        "include __DIR__ . '/' . $zuPages[$zuPage];\n");
    return script.toUtf8();
}
