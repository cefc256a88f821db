<?php
// @PART_GUARD@ (written by the program: a copy a publication cut short left under a part or aside name runs nothing)
// PHP's own warnings name the site's folders: never part of an answer.
if (function_exists('ini_set')) ini_set('display_errors', '0');
// Printed order of the shop. The checkout posts the order here; the page
// works the order out again, shows it with its payment step and mails it
// to the seller once.
//
// Trust: nothing posted is taken as it stands. The posted lines name what
// was ordered (the grid's folder, the product, its option values, the
// quantity); the titles, option texts, prices, shipping, tax, the value of
// the promotional code and the total are computed here from the files the
// shop's pages read ("market-definition" of each grid,
// "zu_global_market_stock.js", "zu_site_global_settings.js"), the way the
// checkout computes them. An order whose posted figures differ from these,
// or that the stock or the shop's rules do not allow, is refused with a
// message and logged for the seller in the site's private folder: nothing
// forged is printed, mailed or handed to a payment form. The page's and
// the mails' texts come from the shop's messages; what the buyer typed
// (names, address, comment) is trimmed, cut to the length its kind allows
// and printed through htmlspecialchars. A post refused counts toward the
// visitor's limits as a new order does; past them, a visitor is only told
// to wait.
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
if (is_file(__DIR__ . '/zuVisitorLimit.php'))
    include_once(__DIR__ . '/zuVisitorLimit.php');
// A shop published without the limits counts nothing, and refuses nothing
// for them.
if (!defined('ZU_VISITOR_CANNOT_COUNT')) {
    define('ZU_VISITOR_TRY_LATER', 'Too many posts, try again later');
    define('ZU_VISITOR_CANNOT_COUNT', 'Posts cannot be counted');
}
// A shop on a protected page keeps its files behind the site's gate, which
// reads them for a visitor logged in there.
if (is_file(__DIR__ . '/zu_protected.php')) {
    define('ZU_PROTECTED_GATE_LIBRARY', true);
    include_once(__DIR__ . '/zu_protected.php');
}

define('ZU_ORDER_VALUE_LENGTH', 2000);
// The largest products' data of one grid the page reads.
define('ZU_ORDER_GRID_FILE_LIMIT', 16 * 1024 * 1024);
define('ZU_ORDER_MAX_LINES', 100);
// The most articles of one line the shop takes, as its cart does; of one
// product over all its lines (its sizes, its colours), and of a whole
// order.
define('ZU_ORDER_MAX_QUANTITY', 999);
define('ZU_ORDER_MAX_PRODUCT_QUANTITY', 999);
define('ZU_ORDER_MAX_ARTICLES', 9999);
// The most characters of a promotional code, of a refusal's reason in the
// seller's log.
define('ZU_ORDER_CODE_LENGTH', 100);
define('ZU_ORDER_REASON_LENGTH', 200);

// The shop's settings, the numbers as the checkout reads and rounds them,
// the catalogue, the stock and the shop's rules: a file of their own,
// published beside this page. A server that lacks it (a publication cut
// short before it) gets no order taken, and the buyer is told so below.
// This page prices yen, forint and Taiwan dollar in whole units.
define('ZU_ORDER_PRICES_WHOLE_UNITS', true);
if (is_file(__DIR__ . '/zu_market_order_rules.php'))
    require_once __DIR__ . '/zu_market_order_rules.php';

// A posted text, trimmed and cut at length characters; "" for anything
// else than text.
function zu_order_clean($value, $length = ZU_ORDER_VALUE_LENGTH)
{
    if (!is_string($value))
        return '';
    $value = trim($value);
    if (strlen($value) <= $length)
        return $value;
    if (preg_match('/^.{0,' . intval($length) . '}/su', $value, $cut))
        return $cut[0];
    return substr($value, 0, $length);
}

function zu_order_field($name, $length = ZU_ORDER_VALUE_LENGTH)
{
    return isset($_POST[$name]) ? zu_order_clean($_POST[$name], $length) : '';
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

// A published file of the site as text; "" when there is none.
function zu_order_site_file($name)
{
    $path = __DIR__ . '/' . $name;
    if (!is_file($path))
        return '';
    $text = file_get_contents($path);
    return $text === false ? '' : $text;
}

// The messages scripts of the visitor's language, published beside the
// page, as one text: the pages' own and the order's (its texts and the
// countries); "" when there is neither.
function zu_order_messages_script($lang)
{
    if (!preg_match('/^[a-z]{2,3}(_[A-Za-z]{2})?$/D', $lang))
        return '';
    $pages = zu_order_site_file('zu_common_messages_' . $lang . '.js');
    $order = zu_order_site_file('zu_market_order_messages_' . $lang . '.js');
    return $pages === '' || $order === '' ? $pages . $order : $pages . "\n" . $order;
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

// A message as the page's own scripts translate it: its text, or the key.
function zu_order_tr($key)
{
    global $zu_order_messages;
    return isset($zu_order_messages[$key]) ? $zu_order_messages[$key] : $key;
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

// The page's language as the document says it ("fr", "pt-BR"), from the
// order's language when it is one; English otherwise, as the texts are.
function zu_order_page_language($lang)
{
    if (!is_string($lang) || !preg_match('/^[a-z]{2,3}(_[A-Za-z]{2})?$/D', $lang))
        return 'en';
    return str_replace('_', '-', $lang);
}

// A message of this page, in English when the site's messages lack it
// (or hold it untranslated, as its key).
function zu_order_text($key, $english)
{
    global $zu_order_messages;
    return isset($zu_order_messages[$key]) && $zu_order_messages[$key] !== ''
        && $zu_order_messages[$key] !== $key ? $zu_order_messages[$key] : $english;
}

// Counts a refused post toward the visitor's limits: "" when it is
// counted, else why not (see zuVisitorRefusal), and then the visitor is
// only told that.
function zu_order_count_refusal()
{
    return function_exists('zuVisitorRefusal') ? zuVisitorRefusal('order') : '';
}

// The page a visitor refused by the limits gets, whatever was posted:
// past them, or where they cannot be counted.
function zu_order_try_later($refusal = ZU_VISITOR_TRY_LATER)
{
    http_response_code($refusal === ZU_VISITOR_CANNOT_COUNT ? 503 : 429);
    echo "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>"
        . zu_order_html(zu_order_label('PRINT_FORM_MAIN_TITLE')) . "</title></head>"
        . "<body><p class=\"zu-print-refused\">" . zu_order_html(zu_order_try_later_text($refusal))
        . "</p></body></html>\n";
    exit;
}

function zu_order_try_later_text($refusal = ZU_VISITOR_TRY_LATER)
{
    if ($refusal === ZU_VISITOR_CANNOT_COUNT)
        return zu_order_text('Site cannot take orders now',
                             'This site cannot take orders at the moment.');
    return zu_order_text(ZU_VISITOR_TRY_LATER, 'Too much was sent from your connection in a'
        . ' short time: please try again later.');
}

function zu_order_refuse()
{
    if ($_SERVER['REQUEST_METHOD'] === 'POST' && ($refusal = zu_order_count_refusal()) !== '')
        zu_order_try_later($refusal);
    http_response_code(400);
    echo "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>"
        . zu_order_html(zu_order_label('PRINT_FORM_MAIN_TITLE')) . "</title></head>"
        . "<body><p class=\"zu-print-error\">"
        . zu_order_html(zu_order_text('PRINT_FORM_ORDER_NOT_SHOWN', 'This order cannot be shown.'))
        . "</p></body></html>\n";
    exit;
}

// Refuses an order that passed the form's checks but not the shop's: the
// visitor reads message, the seller finds reason in the site's private
// log "refused-orders", where one visitor writes a few lines a day at
// most. A visitor past the limits is only told to wait.
function zu_order_reject($status, $message, $reason)
{
    global $zu_order_id;
    $refusal = $status === 429 ? '' : zu_order_count_refusal();
    if ($refusal === ZU_VISITOR_CANNOT_COUNT) {
        // Nothing is logged where nothing can be kept.
        zu_order_try_later($refusal);
    } elseif ($refusal !== '') {
        $status = 429;
        $message = zu_order_try_later_text();
        $reason = 'too many posts (' . $reason . ')';
    }
    if (function_exists('zuPrivateLog')
        && (!function_exists('zuVisitorTake') || zuVisitorTake('order_log'))) {
        zuPrivateLog('refused-orders', zuVisitorAddress() . ' ' . $zu_order_id . ' '
            . zu_order_clean($reason, ZU_ORDER_REASON_LENGTH));
    }
    http_response_code($status);
    echo "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>"
        . zu_order_html(zu_order_label('PRINT_FORM_MAIN_TITLE')) . "</title></head>"
        . "<body><p class=\"zu-print-refused\">" . zu_order_html($message) . "</p></body></html>\n";
    exit;
}

function zu_order_reject_changed($reason)
{
    zu_order_reject(409, zu_order_text('PRINT_FORM_ORDER_REFUSED', 'This order was not taken:'
        . ' its articles, quantities or amounts do not match those of the shop. Please go back'
        . ' to the shop and order again.'), $reason);
}

function zu_order_reject_too_large($reason)
{
    zu_order_reject(409, str_replace(array('%1', '%2'),
        array(ZU_ORDER_MAX_PRODUCT_QUANTITY, ZU_ORDER_MAX_ARTICLES),
        zu_order_text('PRINT_FORM_ORDER_TOO_LARGE', 'This order was not taken: the shop takes'
            . ' at most %1 of one article and %2 articles in one order. Please go back to the'
            . ' shop and order fewer.')), $reason);
}

// The payment's name as the checkout shows it.
function zu_order_payment_name($type)
{
    global $zu_order_messages;
    if ($type === 'check')
        return zu_order_tr('PRINT_FORM_TYPE_CHECK');
    if ($type === 'wire')
        return zu_order_tr('PRINT_FORM_TYPE_WIRE');
    if (preg_match('/\Acustom_script_(\d+)\z/', $type, $script)) {
        $labels = zu_order_setting_list('custom_script_labels');
        $own = isset($labels[intval($script[1])]) && is_string($labels[intval($script[1])])
            ? $labels[intval($script[1])] : '';
        $key = 'label_market_type_payment_' . $own;
        if ($own !== '' && isset($zu_order_messages[$key]))
            return $zu_order_messages[$key];
        return $own !== '' ? $own : zu_order_tr('PRINT_FORM_TYPE_CUSTOM');
    }
    return zu_order_tr('label_market_type_payment_' . $type);
}

// --- the order -------------------------------------------------------------

$zu_order_lang = zu_order_field('lang');
$zu_order_messages_script = zu_order_messages_script($zu_order_lang);
$zu_order_messages = zu_order_messages($zu_order_messages_script);
$zu_order_countries = zu_order_countries($zu_order_messages_script);
// The names the page's list gave the countries, which it posts.
$zu_order_page_countries = $zu_order_countries;
// One of an earlier version (the page was sent, the file not yet) lacks
// what this page calls.
if (!function_exists('zu_order_earlier_totals'))
    zu_order_reject(503, zu_order_try_later_text(ZU_VISITOR_CANNOT_COUNT), 'the page\'s'
        . ' zu_market_order_rules.php is not on the server, or is of an earlier version:'
        . ' publish the site again');
$zu_shop = zu_order_settings_object(zu_order_site_file('zu_site_global_settings.js'));
$zu_order_prefix = zu_order_setting_text('prefix_order_number');
$zu_order_currency = zu_order_setting_text('currency_code');
$zu_order_payments = zu_order_setting_list('list_type_payment');
$zu_order_tax_type = zu_order_number(zu_order_setting('tva_type'));
$zu_order_copy_allowed = zu_order_setting('send_copy_email_to_buyer') === true;

// A field that is not UTF-8 text, as every page of the site posts, is
// refused as the forms refuse it, before anything is counted, logged or
// mailed: a mail says it is UTF-8.
foreach ($_POST as $zu_order_value) {
    foreach (is_array($zu_order_value) ? $zu_order_value : array($zu_order_value) as $zu_order_text) {
        if (is_string($zu_order_text) && preg_match('//u', $zu_order_text) !== 1) {
            http_response_code(400);
            echo "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>"
                . zu_order_html(zu_order_label('PRINT_FORM_MAIN_TITLE')) . "</title></head>"
                . "<body><p class=\"zu-print-refused\">"
                . zu_order_html(zu_order_text('Error:Field not valid text', 'A field holds something'
                    . ' that is not text: please type it again.'))
                . "</p></body></html>\n";
            exit;
        }
    }
}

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

// The lines of the cart, as they were posted.
$zu_order_posted = array();
foreach (array('comp', 'unid', 'vals', 'qty', 'unit', 'total') as $zu_order_name)
    $zu_order_posted[$zu_order_name] = zu_order_list('line_' . $zu_order_name);
$zu_order_line_count = count($zu_order_posted['unid']);
if ($zu_order_line_count == 0)
    zu_order_refuse();
foreach ($zu_order_posted as $zu_order_column) {
    if (count($zu_order_column) !== $zu_order_line_count)
        zu_order_reject_changed('lines posted incompletely');
}
if ($zu_order_line_count > ZU_ORDER_MAX_LINES)
    zu_order_reject_changed('more than ' . ZU_ORDER_MAX_LINES . ' lines');

// Each line again from the catalogue: its product, its option values and
// their price, a quantity the shop sells.
$zu_order_lines = array();
$zu_order_sub_total = 0.0;
// A checkout page of an earlier version (kept open, or cached, while the
// site was published again) posts its sub total as the rounded sum of the
// prices, its figures in cents or in the shop's rounding: the same order,
// taken as such and printed, mailed and charged as the shop prices it now.
$zu_order_earlier_sub_total = 0.0;
$zu_order_rounding = array('now' => true, 'earlier' => true, 'prices' => true);
$zu_order_weight = 0.0;
$zu_order_stock_used = array();
$zu_order_product_used = array();
$zu_order_articles = 0;
for ($i = 0; $i < $zu_order_line_count; ++$i) {
    $zu_order_folder = zu_order_clean($zu_order_posted['comp'][$i]);
    $zu_order_unid = zu_order_clean($zu_order_posted['unid'][$i]);
    $zu_order_products = zu_order_products($zu_order_folder, $zu_order_lang);
    if ($zu_order_products === null || !isset($zu_order_products[$zu_order_unid]))
        zu_order_reject_changed('line ' . ($i + 1) . ': no such product' . zu_order_grid_note());
    $zu_order_product = $zu_order_products[$zu_order_unid];
    $zu_order_options = zu_order_options($zu_order_product);

    $zu_order_values = explode(',', zu_order_clean($zu_order_posted['vals'][$i]));
    if (count($zu_order_values) !== 3)
        zu_order_reject_changed('line ' . ($i + 1) . ': no option values');
    for ($k = 0; $k < 3; ++$k) {
        if (!preg_match('/\A-?[0-9]{1,4}\z/', $zu_order_values[$k]))
            zu_order_reject_changed('line ' . ($i + 1) . ': option value not a number');
        $zu_order_values[$k] = intval($zu_order_values[$k]);
        $zu_order_option = $zu_order_options[$k];
        if ($zu_order_option === null) {
            if ($zu_order_values[$k] !== -1)
                zu_order_reject_changed('line ' . ($i + 1) . ': value of a missing option');
            continue;
        }
        if ($zu_order_values[$k] < 0 || $zu_order_values[$k] >= zu_order_option_count($zu_order_option))
            zu_order_reject_changed('line ' . ($i + 1) . ': no such option value');
    }

    $zu_order_unit = zu_order_price($zu_order_product, $zu_order_values);
    if (!($zu_order_unit > 0))
        zu_order_reject_changed('line ' . ($i + 1) . ': not for sale');

    $zu_order_qty_text = zu_order_clean($zu_order_posted['qty'][$i]);
    if (!preg_match('/\A[1-9][0-9]{0,5}\z/', $zu_order_qty_text)
        || intval($zu_order_qty_text) > ZU_ORDER_MAX_QUANTITY)
        zu_order_reject_changed('line ' . ($i + 1) . ': quantity ' . $zu_order_qty_text);
    $zu_order_qty = intval($zu_order_qty_text);
    // As the stock is counted: one product over all its lines, the order
    // over all its products.
    $zu_order_product_key = $zu_order_folder . '|' . $zu_order_unid;
    $zu_order_product_used[$zu_order_product_key] = (isset($zu_order_product_used[$zu_order_product_key])
        ? $zu_order_product_used[$zu_order_product_key] : 0) + $zu_order_qty;
    $zu_order_articles += $zu_order_qty;
    if ($zu_order_product_used[$zu_order_product_key] > ZU_ORDER_MAX_PRODUCT_QUANTITY)
        zu_order_reject_too_large('line ' . ($i + 1) . ': '
            . $zu_order_product_used[$zu_order_product_key] . ' of one product');
    if ($zu_order_articles > ZU_ORDER_MAX_ARTICLES)
        zu_order_reject_too_large('line ' . ($i + 1) . ': ' . $zu_order_articles . ' articles');

    $zu_order_stock_key = zu_order_stock_key($zu_order_product, $zu_order_options, $zu_order_values);
    $zu_order_records = zu_order_stock_records();
    if ($zu_order_stock_key !== null && isset($zu_order_records[$zu_order_stock_key])) {
        $zu_order_used = (isset($zu_order_stock_used[$zu_order_stock_key])
            ? $zu_order_stock_used[$zu_order_stock_key] : 0) + $zu_order_qty;
        $zu_order_stock_used[$zu_order_stock_key] = $zu_order_used;
        if ($zu_order_used > $zu_order_records[$zu_order_stock_key])
            zu_order_reject_changed('line ' . ($i + 1) . ': ' . $zu_order_used . ' ordered, stock '
                . $zu_order_records[$zu_order_stock_key]);
    }

    $zu_order_line = array(
        'comp' => $zu_order_folder,
        'unid' => $zu_order_unid,
        'vals' => $zu_order_values,
        'title' => '',
        'options' => '',
        'qty' => $zu_order_qty,
        'unit' => zu_order_amount($zu_order_unit),
        'total' => zu_order_amount(zu_order_rounded($zu_order_unit) * $zu_order_qty),
    );
    $zu_order_rounding = zu_order_match_rounding($zu_order_rounding,
        zu_order_clean($zu_order_posted['unit'][$i]), $zu_order_unit, $zu_order_unit);
    $zu_order_rounding = zu_order_match_rounding($zu_order_rounding,
        zu_order_clean($zu_order_posted['total'][$i]), zu_order_rounded($zu_order_unit) * $zu_order_qty,
        zu_order_rounded($zu_order_unit, false) * $zu_order_qty);
    if (!in_array(true, $zu_order_rounding, true))
        zu_order_reject_changed('line ' . ($i + 1) . ': posted ' . zu_order_clean($zu_order_posted['qty'][$i])
            . ' x ' . zu_order_clean($zu_order_posted['unit'][$i]) . ' = '
            . zu_order_clean($zu_order_posted['total'][$i]) . ', priced ' . $zu_order_line['unit']);
    $zu_order_lines[] = zu_order_line_texts($zu_order_line, $zu_order_product);
    // The lines add up to the sub total: each its rounded price times its
    // quantity.
    $zu_order_sub_total += zu_order_rounded($zu_order_unit) * $zu_order_qty;
    $zu_order_earlier_sub_total += $zu_order_unit * $zu_order_qty;
    $zu_order_weight_one = zu_order_number(isset($zu_order_product['weight']) ? $zu_order_product['weight'] : 0);
    $zu_order_weight += (is_finite($zu_order_weight_one) ? $zu_order_weight_one : 0) * $zu_order_qty;
}

// Where it goes, how, with which code: within the shop's rules.
$zu_order_country = zu_order_field('country_code');
// A shop without a default country lets the buyer leave the list on its
// empty choice: the order says so rather than go to no country.
if ($zu_order_country === '')
    zu_order_reject(400, zu_order_text('Choose your country', 'Choose your country'),
                    'no shipping country');
if (!in_array($zu_order_country, array_merge(zu_order_setting_list('list_favorite_country'),
                                             zu_order_setting_list('list_country')), true))
    zu_order_reject_changed('shipping country "' . $zu_order_country . '" not served');
$zu_order_pick_up = zu_order_field('pick_up') === '1';
if ($zu_order_pick_up && zu_order_setting('order_can_be_pick_up_in_store') !== true)
    zu_order_reject_changed('pick-up not offered');
$zu_order_promo_code = zu_order_promotion_code(zu_order_field('promo_code',
                                                               ZU_ORDER_CODE_LENGTH));
$zu_order_promotion = zu_order_promotion_value($zu_order_promo_code);
if ($zu_order_promo_code !== '' && $zu_order_promotion === null)
    zu_order_reject_changed('unknown promotional code "' . $zu_order_promo_code . '"');

$zu_order_figures = zu_order_totals($zu_order_sub_total, $zu_order_weight, $zu_order_country,
                                    $zu_order_pick_up, $zu_order_promotion);
$zu_order_earlier_figures = zu_order_earlier_totals($zu_order_earlier_sub_total, $zu_order_weight,
    $zu_order_country, $zu_order_pick_up, $zu_order_promotion);
$zu_order_amounts = array();
foreach ($zu_order_figures as $zu_order_name => $zu_order_value) {
    $zu_order_amounts[$zu_order_name] = zu_order_amount($zu_order_value);
    $zu_order_rounding = zu_order_match_rounding($zu_order_rounding, zu_order_field($zu_order_name),
        $zu_order_value, $zu_order_earlier_figures[$zu_order_name]);
    if (!in_array(true, $zu_order_rounding, true))
        zu_order_reject_changed($zu_order_name . ' posted ' . zu_order_field($zu_order_name)
            . ', computed ' . $zu_order_amounts[$zu_order_name]);
}
function zu_order_amount_labels()
{
    global $zu_order_tax_type;
    return array(
        'sub_total' => zu_order_label('Sub total'),
        'shipping' => zu_order_label('Shipping amount'),
        'promotion' => zu_order_label('Promotion'),
        'tax' => zu_order_label($zu_order_tax_type === 1.0 ? 'Tax included' : 'Extra Tax'),
        'total' => zu_order_label('Total'),
    );
}
$zu_order_amount_labels = zu_order_amount_labels();

// The buyer's fields, in the order of the order form. The shipping
// country is the one the order was computed for.
$zu_order_field_keys = array('firstname', 'lastname', 'company', 'fiscal_code', 'tva',
    'address', 'zip', 'city', 'state', 'country', 'phone', 'mobile_phone', 'fax', 'email',
    'delivery', 'comment');
// The most characters of each, by its kind: what is longer is cut.
$zu_order_field_lengths = array('firstname' => 100, 'lastname' => 100, 'company' => 200,
    'fiscal_code' => 50, 'tva' => 50, 'address' => 500, 'zip' => 20, 'city' => 100,
    'state' => 100, 'country' => 100, 'phone' => 50, 'mobile_phone' => 50, 'fax' => 50,
    'email' => 254, 'delivery' => 1000, 'comment' => 2000);
function zu_order_buyer_field($side, $key)
{
    global $zu_order_field_lengths;
    return zu_order_field($side . '_' . $key, $zu_order_field_lengths[$key]);
}
function zu_order_buyer($side)
{
    global $zu_order_field_keys, $zu_order_countries, $zu_order_country, $zu_order_page_countries;
    $fields = array();
    foreach ($zu_order_field_keys as $key) {
        $value = zu_order_buyer_field($side, $key);
        if ($side === 'ship' && $key === 'country') {
            $value = isset($zu_order_countries[$zu_order_country])
                ? $zu_order_countries[$zu_order_country] : $zu_order_country;
        } elseif ($key === 'country') {
            // A code, or the name the page's list gave it: the name of the
            // texts' language.
            $code = isset($zu_order_countries[$value]) ? $value
                : array_search($value, $zu_order_page_countries, true);
            if ($code !== false && isset($zu_order_countries[$code]))
                $value = $zu_order_countries[$code];
        }
        if ($value === '')
            continue;
        $label = zu_order_label($key === 'address' ? 'Address' : 'form-label-' . $key);
        $fields[] = array($label, $value, $key);
    }
    return $fields;
}
$zu_order_shipping_fields = zu_order_buyer('ship');
$zu_order_billing_fields = zu_order_buyer('bill');
$zu_order_buyer_email = zu_order_buyer_field('ship', 'email');
if (!zu_order_valid_address($zu_order_buyer_email))
    $zu_order_buyer_email = zu_order_buyer_field('bill', 'email');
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

// The texts of the page, from the shop's messages.
$zu_order_main_title = zu_order_tr('PRINT_FORM_MAIN_TITLE');
$zu_order_payment_name = zu_order_payment_name($zu_order_payment);
$MAIN_TITLE = zu_order_html($zu_order_main_title);
$PREFIXE_ORDER = zu_order_html(zu_order_tr('PRINT_FORM_PREFIXE_ORDER'));
$ID_ORDER = zu_order_html($zu_order_id);
$CARD_TITLE = zu_order_html(zu_order_tr('PRINT_FORM_CARD_TITLE'));
$LABEL_TYPE_PAYMENT = zu_order_html(zu_order_tr('PRINT_FORM_LABEL_TYPE_PAYMENT'));
$TYPE_PAYMENT = zu_order_html($zu_order_payment_name);
$LABEL_PRINT = zu_order_html(zu_order_tr('PRINT_FORM_LABEL_PRINT'));
$seller_address = zu_order_html_lines(zu_order_setting_text('seller_address'));
$MARKET_BUYER_INFO_SHIPPING =
    zu_order_buyer_html(zu_order_label('Shipping information'), $zu_order_shipping_fields);
$MARKET_BUYER_INFO_BILLING =
    zu_order_buyer_html(zu_order_label('Billing information'), $zu_order_billing_fields);

// What a buyer paying by wire transfer needs, as plain texts: what to do,
// the shop's bank account (its IBAN and BIC, as the seller wrote them) and
// the reference to quote. The printed order shows them, the buyer's copy
// of the mail holds them.
function zu_order_wire_texts()
{
    global $zu_order_id;
    return array(
        'message' => zu_order_tr('PRINT_FORM_MESSAGE_WIRE'),
        'account' => zu_order_setting_text('bank_account_informations'),
        'reference' => str_replace('%1', $zu_order_id, zu_order_label(
            'important:please indicate during wire transfert the order reference: %1')),
    );
}

// What PayPal is handed for the order: the shop's account, the order's
// number and total as worked out here. The printed order posts them from
// its button; the buyer's copy of the mail holds them as an address, with
// which a buyer who closed the page pays later (PayPal takes the same
// fields in an address). The invoice is the order's number, which PayPal
// can refuse to be paid twice. The total holds the order's shipping and
// tax: none that the seller's PayPal profile sets goes on top. The texts
// are UTF-8, which PayPal reads in the account's own character set unless
// told.
function zu_order_paypal_fields()
{
    global $paypal_email, $zu_order_main_title, $zu_order_id, $zu_order_amounts, $zu_order_currency;
    // PayPal refuses decimals in a currency of whole units, whose amounts
    // are all whole.
    $total = $zu_order_amounts['total'];
    return array(
        'cmd' => '_xclick',
        'business' => $paypal_email,
        'item_name' => $zu_order_main_title . ' ' . $zu_order_id,
        'invoice' => $zu_order_id,
        'amount' => zu_order_whole_units() ? sprintf('%.0F', (float)$total) : $total,
        'currency_code' => $zu_order_currency,
        'shipping' => '0',
        'tax' => '0',
        'no_shipping' => '1',
        'charset' => 'utf-8',
    );
}

// Whether the buyer who chose PayPal pays there: the shop has an account
// and the order's total is due (PayPal refuses to be asked nothing, as
// an order whose code takes all of it would).
function zu_order_paypal_due()
{
    global $paypal_email, $zu_order_amounts;
    return $paypal_email !== '' && (float)$zu_order_amounts['total'] > 0;
}

function zu_order_paypal_link()
{
    return ZU_PAYPAL_PAYMENT_URL . '?' . http_build_query(zu_order_paypal_fields(), '', '&',
                                                          PHP_QUERY_RFC3986);
}

// The payment step: only what the payment chosen needs.
$MESSAGE_CHECK = '';
$MESSAGE_WIRE = '';
$bank_account_informations = '';
$zu_order_payment_step = '';
if ($zu_order_payment === 'check') {
    $MESSAGE_CHECK = zu_order_html_lines(zu_order_tr('PRINT_FORM_MESSAGE_CHECK'));
} elseif ($zu_order_payment === 'wire') {
    $zu_order_wire = zu_order_wire_texts();
    $MESSAGE_WIRE = zu_order_html_lines($zu_order_wire['message']);
    $bank_account_informations = zu_order_html_lines($zu_order_wire['account']);
    $zu_order_payment_step = '<p class="zu-print-reference">'
        . zu_order_html($zu_order_wire['reference']) . '</p>';
} elseif ($zu_order_payment === 'paypal') {
    if (zu_order_paypal_due()) {
        $zu_order_payment_step = '<p class="zu-print-paypal-text">' . zu_order_html(str_replace('%1',
            $zu_order_id, zu_order_label('You will be rediged to the paypal site to make the payment of your order %1 by clicking on the below button')))
            . '</p>'
            . '<form class="zu-print-paypal" action="' . zu_order_html(ZU_PAYPAL_PAYMENT_URL) . '" method="post">';
        foreach (zu_order_paypal_fields() as $zu_order_name => $zu_order_value)
            $zu_order_payment_step .= '<input type="hidden" name="' . $zu_order_name . '" value="'
                . zu_order_html($zu_order_value) . '">';
        $zu_order_payment_step .= '<input type="submit" class="zu-print-paypal-button" value="'
            . zu_order_html(zu_order_label('Go to Paypal site')) . '">'
            . '</form>';
    }
}
// pagseguro: its payment library is not part of the published site; the
// order is printed and mailed, and the seller asks for the payment.

// The cart as a table.
$card_html = '<table class="zu-print-cart"><thead><tr><th>'
    . zu_order_html(zu_order_label('Cart article')) . '</th><th>'
    . zu_order_html(zu_order_label('Quantity')) . '</th><th>' . zu_order_html(zu_order_label('Price'))
    . '</th><th>' . zu_order_html(zu_order_label('Total')) . '</th></tr></thead><tbody>';
foreach ($zu_order_lines as $line) {
    $card_html .= '<tr class="zu-print-line"><td class="zu-print-title">' . zu_order_html($line['title']);
    if ($line['options'] !== '')
        $card_html .= '<br><span class="zu-print-options">' . zu_order_html($line['options']) . '</span>';
    $card_html .= '</td><td class="zu-print-quantity">' . $line['qty']
        . '</td><td class="zu-print-price">' . zu_order_html(zu_order_price_text($line['unit']))
        . '</td><td class="zu-print-price">' . zu_order_html(zu_order_price_text($line['total']))
        . '</td></tr>';
}
$card_html .= '</tbody><tfoot>';
foreach ($zu_order_amounts as $key => $amount) {
    if ($key === 'promotion' && $zu_order_figures['promotion'] == 0)
        continue;
    $card_html .= '<tr class="zu-print-amount zu-print-' . $key . '"><td colspan="3">'
        . zu_order_html($zu_order_amount_labels[$key]) . '</td><td class="zu-print-price">'
        . zu_order_html(zu_order_price_text($amount)) . '</td></tr>';
}
$card_html .= '</tfoot></table>';

// Values for the shop owner's own payment scripts: the shop's figures (a
// script escapes what it prints).
$zu_market_id_order = $zu_order_id;
$zu_market_total_price = $zu_order_amounts['total'];
$zu_market_currency = $zu_order_currency;
$zu_market_email_buyer = $zu_order_buyer_email;

// The mail: plain text. The copy mailed to the address typed as the
// buyer's holds only the order's own lines and figures and the shop's
// texts: nothing else a visitor typed reaches an address nobody checked.
function zu_order_mail_text($forBuyer)
{
    global $zu_order_id, $zu_order_lines, $zu_order_amounts, $zu_order_amount_labels,
        $zu_order_promo_code, $zu_order_shipping_fields,
        $zu_order_billing_fields, $zu_order_main_title, $zu_order_payment_name;
    global $zu_order_repeated, $zu_order_payment, $paypal_email;
    $text = $zu_order_main_title . ' ' . $zu_order_id . "\n\n";
    if (!$forBuyer && $zu_order_repeated)
        $text .= zu_order_repeated_text() . "\n\n";
    $text .= zu_order_tr('PRINT_FORM_CARD_TITLE') . "\n";
    foreach ($zu_order_lines as $line) {
        $text .= '- ' . $line['title'];
        if ($line['options'] !== '')
            $text .= ' (' . $line['options'] . ')';
        $text .= ': ' . $line['qty'] . ' x ' . zu_order_price_text($line['unit']) . ' = '
            . zu_order_price_text($line['total']) . "\n";
    }
    $text .= "\n";
    foreach ($zu_order_amounts as $key => $amount)
        $text .= $zu_order_amount_labels[$key] . ': ' . zu_order_price_text($amount) . "\n";
    if (!$forBuyer) {
        if ($zu_order_promo_code !== '')
            $text .= zu_order_label('form-label-code_promo') . ': ' . $zu_order_promo_code . "\n";
        foreach (array(array(zu_order_label('Shipping information'), $zu_order_shipping_fields),
                       array(zu_order_label('Billing information'), $zu_order_billing_fields))
                 as $block) {
            $lines = '';
            foreach ($block[1] as $field)
                $lines .= $field[0] . ': ' . $field[1] . "\n";
            if ($lines !== '')
                $text .= "\n" . $block[0] . "\n" . $lines;
        }
    }
    // The payment as the buyer chose it, by its name only: its key is the
    // shop's own.
    $text .= "\n" . zu_order_tr('PRINT_FORM_LABEL_TYPE_PAYMENT') . ': ' . $zu_order_payment_name
        . "\n";
    // The buyer pays from his copy, which may be all he keeps of the order:
    // by wire transfer to the shop's account, by cheque to the seller's
    // address that the printed order shows, through PayPal at the address
    // of the printed order's button.
    if ($forBuyer && $zu_order_payment === 'wire') {
        $wire = zu_order_wire_texts();
        $text .= "\n" . $wire['message'] . "\n\n" . trim($wire['account']) . "\n\n"
            . $wire['reference'] . "\n";
    } elseif ($forBuyer && $zu_order_payment === 'paypal' && zu_order_paypal_due()) {
        $text .= "\n" . str_replace('%1', $zu_order_id, zu_order_text('PRINT_FORM_MAIL_PAYPAL',
            'To pay for your order %1 with PayPal, if you have not done so yet, open this address:'))
            . "\n" . zu_order_paypal_link() . "\n";
    } elseif ($forBuyer && $zu_order_payment === 'check') {
        $text .= "\n" . zu_order_tr('PRINT_FORM_MESSAGE_CHECK') . "\n";
        $address = trim(zu_order_setting_text('seller_address'));
        if ($address !== '')
            $text .= "\n" . $address . "\n";
    }
    return $text;
}

// The order mail's subject; the site's mail function encodes it as a header
// takes it.
function zu_order_mail_subject()
{
    global $zu_order_id, $zu_order_repeated;
    return zu_order_header_text(zu_order_label('title email Order notification') . ' ' . $zu_order_id
        . ($zu_order_repeated ? ' - ' . zu_order_repeated_text() : ''));
}

// The seller's mail, subject and text, in the site's own language (its
// settings name it): the shop's texts, the countries and the products'
// titles of that language; in the page's where the site has no messages
// of its own language.
function zu_order_seller_mail()
{
    global $zu_order_lang, $zu_order_messages, $zu_order_countries, $zu_order_amount_labels,
        $zu_order_shipping_fields, $zu_order_billing_fields, $zu_order_main_title,
        $zu_order_payment_name, $zu_order_payment, $zu_order_lines;
    $language = zu_order_setting_text('message_language');
    $script = $language !== $zu_order_lang ? zu_order_messages_script($language) : '';
    if ($script === '')
        return array(zu_order_mail_subject(), zu_order_mail_text(false));
    $kept = array($zu_order_messages, $zu_order_countries, $zu_order_amount_labels,
                  $zu_order_shipping_fields, $zu_order_billing_fields, $zu_order_main_title,
                  $zu_order_payment_name, $zu_order_lines);
    $zu_order_messages = zu_order_messages($script);
    $zu_order_countries = zu_order_countries($script);
    $zu_order_amount_labels = zu_order_amount_labels();
    $zu_order_shipping_fields = zu_order_buyer('ship');
    $zu_order_billing_fields = zu_order_buyer('bill');
    $zu_order_main_title = zu_order_tr('PRINT_FORM_MAIN_TITLE');
    $zu_order_payment_name = zu_order_payment_name($zu_order_payment);
    $zu_order_lines = array_map(function ($line) use ($language) {
        return zu_order_line_in($line, $language);
    }, $zu_order_lines);
    $mail = array(zu_order_mail_subject(), zu_order_mail_text(false));
    list($zu_order_messages, $zu_order_countries, $zu_order_amount_labels,
         $zu_order_shipping_fields, $zu_order_billing_fields, $zu_order_main_title,
         $zu_order_payment_name, $zu_order_lines) = $kept;
    return $mail;
}

// What the order is: a second post of the same number must be the same
// order (a page shown again), never another one.
$zu_order_buyer_values = array();
foreach (array('ship', 'bill') as $zu_order_side) {
    foreach ($zu_order_field_keys as $zu_order_key)
        $zu_order_buyer_values[] = zu_order_buyer_field($zu_order_side, $zu_order_key);
}
$zu_order_digest = hash('sha256', json_encode(array(
    array_map(function ($line) {
        return array($line['comp'], $line['unid'], $line['vals'], $line['qty']);
    }, $zu_order_lines),
    $zu_order_country, $zu_order_pick_up, zu_order_upper_latin1($zu_order_promo_code),
    $zu_order_payment, $zu_order_buyer_values)));

// Marks the order number as taken by this order: "new" the first time,
// "seen" when the same order comes again, "other" when the number was
// taken by another order. A host without a private place keeps no mark
// (and counts no visitor's orders, so that the limits refuse the order):
// a mark that cannot be kept never stops an order by itself.
function zu_order_take_number($id, $digest)
{
    if (!function_exists('zuPrivateUpdate'))
        return 'new';
    zuPrivatePrune('orders', 90 * 86400);
    return zuPrivateUpdate('orders', $id, function ($kept) use ($digest) {
        if (!is_array($kept) || !isset($kept['digest']))
            return array(array('digest' => $digest, 'time' => time()), 'new');
        return array($kept, hash_equals($kept['digest'], $digest) ? 'seen' : 'other');
    }, 'new');
}

// Gives the number back after a mail that did not go: the next post of
// the order tries again.
function zu_order_release_number($id, $digest)
{
    if (!function_exists('zuPrivateUpdate'))
        return;
    zuPrivateUpdate('orders', $id, function ($kept) use ($digest) {
        $ours = is_array($kept) && isset($kept['digest']) && hash_equals($kept['digest'], $digest);
        return array($ours ? null : $kept, true);
    }, true);
}

// The orders this browser was told were mailed, by a digest of their
// number. The server's marks go with its temporary folder (on Debian, at
// each restart of Apache): a buyer who then posts the order again has the
// seller mailed a second time, and that mail says it repeats the first.
define('ZU_ORDER_MAILED_COOKIE', 'zu_order_mailed');
define('ZU_ORDER_MAILED_KEPT', 20);
function zu_order_mark($id)
{
    return substr(hash('sha256', 'zu_order|' . $id), 0, 16);
}

function zu_order_mailed_marks()
{
    $cookie = isset($_COOKIE[ZU_ORDER_MAILED_COOKIE]) && is_string($_COOKIE[ZU_ORDER_MAILED_COOKIE])
        ? $_COOKIE[ZU_ORDER_MAILED_COOKIE] : '';
    if (strlen($cookie) > 17 * ZU_ORDER_MAILED_KEPT)
        return array();
    return array_values(array_filter(explode('.', $cookie), function ($mark) {
        return preg_match('/\A[0-9a-f]{16}\z/', $mark) === 1;
    }));
}

function zu_order_remember_mailed($id)
{
    $marks = array_diff(zu_order_mailed_marks(), array(zu_order_mark($id)));
    $marks[] = zu_order_mark($id);
    $marks = array_slice(array_values($marks), -ZU_ORDER_MAILED_KEPT);
    // The page's own folder, as the browser named it.
    @setcookie(ZU_ORDER_MAILED_COOKIE, implode('.', $marks), array(
        'expires' => time() + 90 * 86400, 'httponly' => true, 'samesite' => 'Lax',
        'secure' => !empty($_SERVER['HTTPS']) && $_SERVER['HTTPS'] !== 'off'));
}

function zu_order_repeated_text()
{
    return zu_order_text('PRINT_FORM_ORDER_REPEATED',
                         'This notification repeats an earlier one of the same order.');
}

$zu_order_mail_failed = false;
$zu_order_number_state = zu_order_take_number($zu_order_id, $zu_order_digest);
$zu_order_repeated = $zu_order_number_state === 'new'
    && in_array(zu_order_mark($zu_order_id), zu_order_mailed_marks(), true);
if ($zu_order_number_state === 'other')
    zu_order_reject(409, zu_order_text('PRINT_FORM_ORDER_NUMBER_USED', 'This order number was'
        . ' already given to another order, so nothing was sent. Please go back to the shop and'
        . ' order again.'), 'order number already taken by another order');
// A visitor has a few orders a minute and a few dozen a day mailed at
// most, refused posts counted with them.
// Where the orders cannot be counted, none is mailed: the printed order
// says it was not sent.
$zu_order_not_taken = false;
$zu_order_refusal = $zu_order_number_state === 'new' && function_exists('zuVisitorRefusal')
    ? zuVisitorRefusal('order') : '';
if ($zu_order_refusal !== '')
    zu_order_release_number($zu_order_id, $zu_order_digest);
if ($zu_order_refusal === ZU_VISITOR_CANNOT_COUNT) {
    $zu_order_not_taken = true;
    http_response_code(503);
} elseif ($zu_order_refusal !== '') {
    zu_order_reject(429, zu_order_try_later_text(), 'too many orders');
}
if ($zu_order_number_state === 'new' && !$zu_order_not_taken) {
    $zu_order_subject = zu_order_mail_subject();
    list($zu_order_seller_subject, $zu_order_seller_text) = zu_order_seller_mail();
    $zu_order_seller_reply = zu_order_valid_address($market_email) ? $market_email : '';
    // The copy comes from the site's own address (the seller's without
    // one), never from the address typed, and answers go to the seller.
    $zu_order_site_address = function_exists('zuSiteMailAddress') ? zuSiteMailAddress() : '';
    if (!zu_order_valid_address($zu_order_site_address))
        $zu_order_site_address = $zu_order_seller_reply;
    if (!function_exists('zuSendMail')
        || !zuSendMail($market_email, $zu_order_seller_subject, $zu_order_seller_text,
                       $zu_order_buyer_email)) {
        // Not sent: a new post of the same order tries again.
        $zu_order_mail_failed = true;
        zu_order_release_number($zu_order_id, $zu_order_digest);
    } else {
        zu_order_remember_mailed($zu_order_id);
    }
    if (!$zu_order_mail_failed && zu_order_field('send_copy') === '1' && $zu_order_copy_allowed
        && $zu_order_buyer_email !== ''
        && (!function_exists('zuVisitorTake') || zuVisitorTake('order_copy'))) {
        zuSendMail($zu_order_buyer_email, $zu_order_subject, zu_order_mail_text(true),
                   $zu_order_seller_reply, $zu_order_site_address);
    }
}
$seller_email = zu_order_html($market_email);
?>
<!DOCTYPE html>
<html lang="<?php echo(zu_order_page_language($zu_order_lang));?>">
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
<?php if ($zu_order_not_taken) { ?>
<p class="zu-print-block zu-print-warning zu-print-not-sent"><?php echo(zu_order_html(zu_order_try_later_text(ZU_VISITOR_CANNOT_COUNT)));?> <?php echo(zu_order_html(zu_order_text('PRINT_FORM_ORDER_NOT_SENT', 'This order was not sent to the shop.')));?></p>
<?php } ?>
<?php if ($zu_order_mail_failed) { ?>
<p class="zu-print-block zu-print-warning zu-print-noprint"><?php echo(zu_order_html(zu_order_text('PRINT_FORM_ORDER_NOT_MAILED', 'The shop could not be told of this order by mail: please print this page and send it to the shop.')));?></p>
<?php } ?>
$$TRELM_MARKET_INCLUDE_FORM_GLOBAL
<?php if ($seller_email !== '') { ?>
<p class="zu-print-block zu-print-contact"><a href="mailto:<?php echo($seller_email);?>"><?php echo($seller_email);?></a></p>
<?php } ?>
</body>
</html>
