<?php
// Printed order of the shop. The checkout posts the order here; the page
// shows it with its payment step and mails it to the seller once.
//
// Trust: everything posted comes from the visitor's browser. Each value is
// trimmed, cut to a bounded length and printed through htmlspecialchars.
// The seller's address, the bank details, the order prefix, the accepted
// payments and the currency are read from the site's own settings script
// beside this page, never from the request, so that a forged post cannot
// show other bank details. Amounts and the promotional code are the
// browser's: the mail names the code typed, and the seller checks the
// amount paid.
header('Content-Type: text/html; charset=utf-8');
header('X-Content-Type-Options: nosniff');

// Standard payment address of PayPal.
define('ZU_PAYPAL_PAYMENT_URL', 'https://www.paypal.com/cgi-bin/webscr');

$paypal_email = '$$ZU_PAYPAL_EMAIL';
$market_email = '$$TRELM_MARKET_EMAIL';
$pagseguro_email = '$$ZU_PAGSEGURO_EMAIL_ACCOUNT';
$pagseguro_token = '$$ZU_PAGSEGURO_TOKEN_ACCOUNT';

if (is_file(__DIR__ . '/zuCommonFunction.php'))
    include_once(__DIR__ . '/zuCommonFunction.php');

define('ZU_ORDER_VALUE_LENGTH', 2000);
define('ZU_ORDER_MAX_LINES', 500);

// A posted text, trimmed and cut at ZU_ORDER_VALUE_LENGTH characters; ""
// for anything else than text.
function zu_order_clean($value)
{
    if (!is_string($value))
        return '';
    $value = trim($value);
    if (strlen($value) <= ZU_ORDER_VALUE_LENGTH)
        return $value;
    if (preg_match('/^.{0,' . ZU_ORDER_VALUE_LENGTH . '}/su', $value, $cut))
        return $cut[0];
    return substr($value, 0, ZU_ORDER_VALUE_LENGTH);
}

function zu_order_field($name)
{
    return isset($_POST[$name]) ? zu_order_clean($_POST[$name]) : '';
}

// The posted list under name (sent as name[]); empty when none was posted.
function zu_order_list($name)
{
    if (!isset($_POST[$name]) || !is_array($_POST[$name]))
        return array();
    return array_values($_POST[$name]);
}

function zu_order_html($text)
{
    return htmlspecialchars($text, ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8');
}

function zu_order_html_lines($text)
{
    return nl2br(zu_order_html($text), false);
}

// A text that may go into a mail header: no line break, no control
// character.
function zu_order_header_text($text)
{
    return trim(preg_replace('/[\x00-\x1f\x7f]+/', ' ', $text));
}

// One address, usable as a recipient or reply-to: a list, a line break or
// anything else is refused.
function zu_order_valid_address($text)
{
    if ($text === '' || strpbrk($text, ",;\r\n") !== false)
        return false;
    return filter_var($text, FILTER_VALIDATE_EMAIL) !== false;
}

// The site's settings script: the text of a "key":"value" pair, decoded as
// the JSON string it is written as.
function zu_order_setting_text($settings, $key)
{
    $pattern = '/[{,]"' . preg_quote($key, '/') . '":"((?:[^"\\\\]|\\\\.)*)"/';
    if (!preg_match($pattern, $settings, $match))
        return '';
    $value = json_decode('"' . $match[1] . '"');
    return is_string($value) ? $value : '';
}

function zu_order_setting_bool($settings, $key)
{
    return preg_match('/[{,]"' . preg_quote($key, '/') . '":true[,}]/', $settings) === 1;
}

function zu_order_setting_int($settings, $key)
{
    if (!preg_match('/[{,]"' . preg_quote($key, '/') . '":(-?[0-9]+)[,}]/', $settings, $match))
        return 0;
    return intval($match[1]);
}

// A list pair: its items are written between apostrophes, each escaped so
// that neither an apostrophe nor a bracket of its own remains.
function zu_order_setting_list($settings, $key)
{
    if (!preg_match('/[{,]"' . preg_quote($key, '/') . '":\[([^\]]*)\]/', $settings, $match))
        return array();
    $items = trim($match[1]);
    if (strlen($items) < 2 || $items[0] !== "'" || substr($items, -1) !== "'")
        return array();
    $list = array();
    foreach (explode("','", substr($items, 1, -1)) as $item) {
        $value = json_decode('"' . $item . '"');
        if (is_string($value))
            $list[] = $value;
    }
    return $list;
}

// The messages script of the visitor's language, published beside the
// page; "" when there is none.
function zu_order_messages_script($lang)
{
    if (!preg_match('/^[a-z]{2,3}(_[A-Za-z]{2})?$/D', $lang))
        return '';
    $path = __DIR__ . '/zu_common_messages_' . $lang . '.js';
    if (!is_file($path))
        return '';
    $text = file_get_contents($path);
    return $text === false ? '' : $text;
}

// Its translated messages, by key.
function zu_order_messages($script)
{
    $messages = array();
    preg_match_all('/^\["([^"\\\\]*)","((?:[^"\\\\]|\\\\.)*)"\],$/m', $script, $rows, PREG_SET_ORDER);
    foreach ($rows as $row) {
        $value = json_decode('"' . $row[2] . '"');
        if (is_string($value))
            $messages[$row[1]] = $value;
    }
    return $messages;
}

// Its list of texts under name, each written between apostrophes.
function zu_order_messages_list($script, $name)
{
    $list = array();
    if (!preg_match('/"' . preg_quote($name, '/') . '":\[([^\]]*)\]/', $script, $match))
        return $list;
    preg_match_all("/'((?:[^'\\\\]|\\\\.)*)'/", $match[1], $items);
    foreach ($items[1] as $item) {
        $value = json_decode('"' . $item . '"');
        $list[] = is_string($value) ? $value : '';
    }
    return $list;
}

// The country names of the visitor's language, by country code.
function zu_order_countries($script)
{
    $codes = zu_order_messages_list($script, 'codes');
    $names = zu_order_messages_list($script, 'labels');
    if (count($codes) != count($names))
        return array();
    return array_combine($codes, $names);
}

function zu_order_label($key)
{
    global $zu_order_messages;
    if (isset($zu_order_messages[$key]) && $zu_order_messages[$key] !== '')
        return $zu_order_messages[$key];
    if (strpos($key, 'form-label-') === 0)
        return str_replace('_', ' ', substr($key, strlen('form-label-')));
    return $key;
}

function zu_order_refuse()
{
    http_response_code(400);
    echo "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Order</title></head>"
        . "<body><p class=\"zu-print-error\">This order cannot be shown.</p></body></html>\n";
    exit;
}

$zu_settings_text = '';
if (is_file(__DIR__ . '/zu_site_global_settings.js')) {
    $zu_settings_text = file_get_contents(__DIR__ . '/zu_site_global_settings.js');
    if ($zu_settings_text === false)
        $zu_settings_text = '';
}
$zu_order_prefix = zu_order_setting_text($zu_settings_text, 'prefix_order_number');
$zu_order_currency = zu_order_setting_text($zu_settings_text, 'currency_code');
$zu_order_payments = zu_order_setting_list($zu_settings_text, 'list_type_payment');
$zu_order_tax_type = zu_order_setting_int($zu_settings_text, 'tva_type');
$zu_order_copy_allowed = zu_order_setting_bool($zu_settings_text, 'send_copy_email_to_buyer');
$zu_order_messages_script = zu_order_messages_script(zu_order_field('lang'));
$zu_order_messages = zu_order_messages($zu_order_messages_script);
$zu_order_countries = zu_order_countries($zu_order_messages_script);

// The order number: the shop's prefix followed by digits.
$zu_order_id = zu_order_field('ID_ORDER');
$zu_order_digits = substr($zu_order_id, strlen($zu_order_prefix));
if ($_SERVER['REQUEST_METHOD'] !== 'POST'
    || strncmp($zu_order_id, $zu_order_prefix, strlen($zu_order_prefix)) !== 0
    || !preg_match('/^[0-9]{1,30}$/D', $zu_order_digits))
    zu_order_refuse();

// The payment chosen must be one the shop accepts.
$zu_order_payment = zu_order_field('payment');
if (!in_array($zu_order_payment, $zu_order_payments, true))
    zu_order_refuse();

// The lines of the cart.
$zu_order_titles = zu_order_list('line_title');
$zu_order_options = zu_order_list('line_options');
$zu_order_quantities = zu_order_list('line_qty');
$zu_order_units = zu_order_list('line_unit');
$zu_order_totals = zu_order_list('line_total');
$zu_order_lines = array();
for ($i = 0; $i < count($zu_order_titles) && $i < ZU_ORDER_MAX_LINES; ++$i) {
    // A line without a title names nothing that was ordered.
    if (zu_order_clean($zu_order_titles[$i]) === '')
        continue;
    $zu_order_lines[] = array(
        'title' => zu_order_clean($zu_order_titles[$i]),
        'options' => isset($zu_order_options[$i]) ? zu_order_clean($zu_order_options[$i]) : '',
        'qty' => isset($zu_order_quantities[$i]) ? zu_order_clean($zu_order_quantities[$i]) : '',
        'unit' => isset($zu_order_units[$i]) ? zu_order_clean($zu_order_units[$i]) : '',
        'total' => isset($zu_order_totals[$i]) ? zu_order_clean($zu_order_totals[$i]) : '',
    );
}
if (count($zu_order_lines) == 0)
    zu_order_refuse();

$zu_order_amounts = array(
    'sub_total' => zu_order_field('sub_total'),
    'shipping' => zu_order_field('shipping'),
    'promotion' => zu_order_field('promotion'),
    'tax' => zu_order_field('tax'),
    'total' => zu_order_field('total'),
);
$zu_order_amount_labels = array(
    'sub_total' => zu_order_label('Sub total'),
    'shipping' => zu_order_label('Shipping amount'),
    'promotion' => zu_order_label('Promotion'),
    'tax' => zu_order_label($zu_order_tax_type == 1 ? 'Tax included' : 'Extra Tax'),
    'total' => zu_order_label('Total'),
);
$zu_order_promo_code = zu_order_field('promo_code');

// The buyer's fields, in the order of the order form.
$zu_order_field_keys = array('firstname', 'lastname', 'company', 'fiscal_code', 'tva',
    'address', 'zip', 'city', 'state', 'country', 'phone', 'mobile_phone', 'fax', 'email',
    'delivery', 'comment');
function zu_order_buyer($side)
{
    global $zu_order_field_keys, $zu_order_countries;
    $fields = array();
    foreach ($zu_order_field_keys as $key) {
        $value = zu_order_field($side . '_' . $key);
        if ($value === '')
            continue;
        if ($key === 'country' && isset($zu_order_countries[$value]))
            $value = $zu_order_countries[$value];
        $label = zu_order_label($key === 'address' ? 'Address' : 'form-label-' . $key);
        $fields[] = array($label, $value);
    }
    return $fields;
}
$zu_order_shipping_fields = zu_order_buyer('ship');
$zu_order_billing_fields = zu_order_buyer('bill');
$zu_order_buyer_email = zu_order_field('ship_email');
if (!zu_order_valid_address($zu_order_buyer_email))
    $zu_order_buyer_email = zu_order_field('bill_email');
if (!zu_order_valid_address($zu_order_buyer_email))
    $zu_order_buyer_email = '';

function zu_order_buyer_html($title, $fields)
{
    if (count($fields) == 0)
        return '';
    $html = '<h3>' . zu_order_html($title) . '</h3><table class="zu-print-buyer">';
    foreach ($fields as $field) {
        $html .= '<tr><td class="zu-print-field">' . zu_order_html($field[0])
            . '</td><td class="zu-print-value">' . zu_order_html_lines($field[1]) . '</td></tr>';
    }
    return $html . '</table>';
}

// The texts of the page, each printed as text.
$MAIN_TITLE = zu_order_html(zu_order_field('MAIN_TITLE'));
$PREFIXE_ORDER = zu_order_html(zu_order_field('PREFIXE_ORDER'));
$ID_ORDER = zu_order_html($zu_order_id);
$CARD_TITLE = zu_order_html(zu_order_field('CARD_TITLE'));
$LABEL_TYPE_PAYMENT = zu_order_html(zu_order_field('LABEL_TYPE_PAYMENT'));
$TYPE_PAYMENT = zu_order_html(zu_order_field('TYPE_PAYMENT'));
$LABEL_PRINT = zu_order_html(zu_order_field('LABEL_PRINT'));
$seller_address = zu_order_html_lines(zu_order_setting_text($zu_settings_text, 'seller_address'));
$MARKET_BUYER_INFO_SHIPPING =
    zu_order_buyer_html(zu_order_label('Shipping information'), $zu_order_shipping_fields);
$MARKET_BUYER_INFO_BILLING =
    zu_order_buyer_html(zu_order_label('Billing information'), $zu_order_billing_fields);

// The payment step: only what the payment chosen needs.
$MESSAGE_CHECK = '';
$MESSAGE_WIRE = '';
$bank_account_informations = '';
$zu_order_payment_step = '';
if ($zu_order_payment === 'check') {
    $MESSAGE_CHECK = zu_order_html_lines(zu_order_field('MESSAGE_CHECK'));
} elseif ($zu_order_payment === 'wire') {
    $MESSAGE_WIRE = zu_order_html_lines(zu_order_field('MESSAGE_WIRE'));
    $bank_account_informations =
        zu_order_html_lines(zu_order_setting_text($zu_settings_text, 'bank_account_informations'));
    $zu_order_payment_step = '<p class="zu-print-reference">' . zu_order_html(str_replace('%1',
        $zu_order_id, zu_order_label('important:please indicate during wire transfert the order reference: %1')))
        . '</p>';
} elseif ($zu_order_payment === 'paypal') {
    $zu_order_paypal_amount = str_replace(',', '.', $zu_order_amounts['total']);
    if ($paypal_email !== '' && preg_match('/^[0-9]{1,9}(\.[0-9]{1,2})?$/D', $zu_order_paypal_amount)) {
        $zu_order_payment_step = '<p class="zu-print-paypal-text">' . zu_order_html(str_replace('%1',
            $zu_order_id, zu_order_label('You will be rediged to the paypal site to make the payment of your order %1 by clicking on the below button')))
            . '</p>'
            . '<form class="zu-print-paypal" action="' . zu_order_html(ZU_PAYPAL_PAYMENT_URL) . '" method="post">'
            . '<input type="hidden" name="cmd" value="_xclick">'
            . '<input type="hidden" name="business" value="' . zu_order_html($paypal_email) . '">'
            . '<input type="hidden" name="item_name" value="' . zu_order_html(zu_order_field('MAIN_TITLE') . ' ' . $zu_order_id) . '">'
            . '<input type="hidden" name="invoice" value="' . zu_order_html($zu_order_id) . '">'
            . '<input type="hidden" name="amount" value="' . zu_order_html($zu_order_paypal_amount) . '">'
            . '<input type="hidden" name="currency_code" value="' . zu_order_html($zu_order_currency) . '">'
            . '<input type="hidden" name="no_shipping" value="1">'
            . '<input type="submit" class="zu-print-paypal-button" value="' . zu_order_html(zu_order_label('Go to Paypal site')) . '">'
            . '</form>';
    }
}
// pagseguro: its payment library is not part of the published site; the
// order is printed and mailed, and the seller asks for the payment.

// The cart as a table.
$card_html = '<table class="zu-print-cart"><thead><tr><th></th><th>'
    . zu_order_html(zu_order_label('Quantity')) . '</th><th>' . zu_order_html(zu_order_label('Price'))
    . '</th><th>' . zu_order_html(zu_order_label('Total')) . '</th></tr></thead><tbody>';
foreach ($zu_order_lines as $line) {
    $card_html .= '<tr class="zu-print-line"><td class="zu-print-title">' . zu_order_html($line['title']);
    if ($line['options'] !== '')
        $card_html .= '<br><span class="zu-print-options">' . zu_order_html($line['options']) . '</span>';
    $card_html .= '</td><td class="zu-print-quantity">' . zu_order_html($line['qty'])
        . '</td><td class="zu-print-price">' . zu_order_html($line['unit'])
        . '</td><td class="zu-print-price">' . zu_order_html($line['total']) . '</td></tr>';
}
$card_html .= '</tbody><tfoot>';
foreach ($zu_order_amounts as $key => $amount) {
    if ($amount === '' || ($key === 'promotion' && floatval(str_replace(',', '.', $amount)) == 0))
        continue;
    $shown = $key === 'total' && $zu_order_currency !== '' ? $amount . ' ' . $zu_order_currency : $amount;
    $card_html .= '<tr class="zu-print-amount zu-print-' . $key . '"><td colspan="3">'
        . zu_order_html($zu_order_amount_labels[$key]) . '</td><td class="zu-print-price">'
        . zu_order_html($shown) . '</td></tr>';
}
$card_html .= '</tfoot></table>';

// Values for the shop owner's own payment scripts, as posted (a script
// escapes what it prints).
$zu_market_id_order = $zu_order_id;
$zu_market_total_price = $zu_order_amounts['total'];
$zu_market_currency = $zu_order_currency;
$zu_market_email_buyer = $zu_order_buyer_email;

// The mail: plain text, once per order number.
function zu_order_mail_text()
{
    global $zu_order_id, $zu_order_lines, $zu_order_amounts, $zu_order_amount_labels,
        $zu_order_currency, $zu_order_promo_code, $zu_order_shipping_fields,
        $zu_order_billing_fields, $zu_order_payment;
    $text = zu_order_field('MAIN_TITLE') . ' ' . $zu_order_id . "\n\n";
    $text .= zu_order_field('CARD_TITLE') . "\n";
    foreach ($zu_order_lines as $line) {
        $text .= '- ' . $line['title'];
        if ($line['options'] !== '')
            $text .= ' (' . $line['options'] . ')';
        $text .= ': ' . $line['qty'] . ' x ' . $line['unit'] . ' = ' . $line['total'] . "\n";
    }
    $text .= "\n";
    foreach ($zu_order_amounts as $key => $amount) {
        if ($amount !== '')
            $text .= $zu_order_amount_labels[$key] . ': ' . $amount
                . ($key === 'total' && $zu_order_currency !== '' ? ' ' . $zu_order_currency : '') . "\n";
    }
    if ($zu_order_promo_code !== '')
        $text .= zu_order_label('form-label-code_promo') . ': ' . $zu_order_promo_code . "\n";
    foreach (array(array(zu_order_label('Shipping information'), $zu_order_shipping_fields),
                 array(zu_order_label('Billing information'), $zu_order_billing_fields)) as $block) {
        if (count($block[1]) == 0)
            continue;
        $text .= "\n" . $block[0] . "\n";
        foreach ($block[1] as $field)
            $text .= $field[0] . ': ' . $field[1] . "\n";
    }
    $text .= "\n" . zu_order_field('LABEL_TYPE_PAYMENT') . ' ' . zu_order_field('TYPE_PAYMENT')
        . ' (' . $zu_order_payment . ")\n";
    return $text;
}

function zu_order_mail_subject()
{
    global $zu_order_id;
    $title = zu_order_header_text(zu_order_field('mail_title'));
    if ($title === '')
        $title = zu_order_label('title email Order notification');
    $subject = zu_order_header_text($title . ' ' . $zu_order_id);
    if (preg_match('/[^\x20-\x7e]/', $subject))
        $subject = '=?UTF-8?B?' . base64_encode($subject) . '?=';
    return $subject;
}

$zu_order_mail_failed = false;
$zu_order_marker = rtrim(sys_get_temp_dir(), '/\\') . '/zu_market_order_'
    . md5(__DIR__ . '|' . $zu_order_id);
$zu_order_marker_handle = @fopen($zu_order_marker, 'x');
// A host that keeps the temporary folder from this page cannot tell a
// second post: the order is then mailed each time rather than never.
$zu_order_mailed_before = $zu_order_marker_handle === false && @is_file($zu_order_marker);
if (!$zu_order_mailed_before) {
    if ($zu_order_marker_handle !== false)
        fclose($zu_order_marker_handle);
    $zu_order_subject = zu_order_mail_subject();
    $zu_order_text = zu_order_mail_text();
    $zu_order_seller_reply = zu_order_valid_address($market_email) ? $market_email : '';
    if (!function_exists('zuSendMail')
        || !zuSendMail($market_email, $zu_order_subject, $zu_order_text, $zu_order_buyer_email)) {
        // Not sent: a new post of the same order tries again.
        $zu_order_mail_failed = true;
        @unlink($zu_order_marker);
    } elseif (zu_order_field('send_copy') === '1' && $zu_order_copy_allowed
              && $zu_order_buyer_email !== '') {
        zuSendMail($zu_order_buyer_email, $zu_order_subject, $zu_order_text, $zu_order_seller_reply);
    }
}
$seller_email = zu_order_html($market_email);
?>
<!DOCTYPE html>
<html>
<head>
<meta charset="utf-8">
<title><?php echo($MAIN_TITLE);?> <?php echo($ID_ORDER);?></title>
<style>
body { font-family: sans-serif; margin: 2em; }
table.zu-print-cart { border-collapse: collapse; width: 100%; }
table.zu-print-cart td, table.zu-print-cart th { border-bottom: 1px solid #ccc; padding: 4px; }
td.zu-print-quantity, td.zu-print-price { text-align: right; }
tr.zu-print-total td { font-weight: bold; }
td.zu-print-field { padding-right: 1em; color: #555; }
.zu-print-block { margin-top: 1em; }
.zu-print-options { font-size: smaller; color: #555; }
.zu-print-warning { color: #a00; }
@media print { .zu-print-noprint { display: none; } }
</style>
</head>
<body>
<?php if ($zu_order_mail_failed) { ?>
<p class="zu-print-block zu-print-warning zu-print-noprint">The shop could not be told of this order by mail: please print this page and send it to the shop.</p>
<?php } ?>
$$TRELM_MARKET_INCLUDE_FORM_GLOBAL
<?php if ($seller_email !== '') { ?>
<p class="zu-print-block zu-print-contact"><a href="mailto:<?php echo($seller_email);?>"><?php echo($seller_email);?></a></p>
<?php } ?>
</body>
</html>
