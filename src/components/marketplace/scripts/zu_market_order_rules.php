<?php
// @PART_GUARD@ (written by the program: a copy a publication cut short left under a part or aside name runs nothing)
// PHP's own warnings name the site's folders: never part of an answer.
if (function_exists('ini_set')) ini_set('display_errors', '0');
// What the shop's printed order (zu_market_print_form.php, which includes
// this file and holds the texts, the limits and the reader of the site's
// files these functions use) computes
// an order from: the shop's settings, numbers read and rounded as the
// checkout's script does, the catalogue and the stock of the shop's grids,
// its shipping, promotion and tax rules. Nothing runs here: asked for by
// itself, the file answers nothing. It stands beside the page: the site's
// files are read from its own folder.

// --- the shop's settings -------------------------------------------------

// The object that the settings script assigns to CONST_ZU_GLOBAL_SETTINGS,
// as an array. The script writes a JavaScript object: keys may stand
// without quotes and texts between apostrophes; it is turned into JSON
// token by token. An empty array when there is none.
function zu_order_settings_object($script)
{
    $start = strpos($script, 'CONST_ZU_GLOBAL_SETTINGS=');
    if ($start === false)
        return array();
    $at = strpos($script, '{', $start);
    if ($at === false)
        return array();
    $json = '';
    $depth = 0;
    $length = strlen($script);
    while ($at < $length) {
        $c = $script[$at];
        if ($c === '"' || $c === "'") {
            $end = $at + 1;
            $text = '';
            while ($end < $length && $script[$end] !== $c) {
                if ($script[$end] === '\\' && $end + 1 < $length) {
                    $escaped = $script[$end + 1];
                    if (strpos('"\\/bfnrtu', $escaped) !== false)
                        $text .= '\\' . $escaped;
                    else
                        $text .= $escaped === '"' ? '\\"' : $escaped;
                    $end += 2;
                    continue;
                }
                $text .= $script[$end] === '"' ? '\\"' : $script[$end];
                ++$end;
            }
            if ($end >= $length)
                return array();
            $json .= '"' . $text . '"';
            $at = $end + 1;
            continue;
        }
        if (preg_match('/\G[A-Za-z_$][A-Za-z0-9_$]*/', $script, $word, 0, $at)) {
            $name = $word[0];
            $json .= in_array($name, array('true', 'false', 'null'), true) ? $name : '"' . $name . '"';
            $at += strlen($name);
            continue;
        }
        if (preg_match('/\G[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?/', $script, $number, 0, $at)) {
            $text = $number[0];
            $json .= preg_match('/\A-?(0|[1-9]\d*)(\.\d+)?([eE][+-]?\d+)?\z/', $text)
                ? $text : json_encode((float)$text);
            $at += strlen($text);
            continue;
        }
        if ($c === '{' || $c === '[')
            ++$depth;
        elseif ($c === '}' || $c === ']')
            --$depth;
        $json .= $c;
        ++$at;
        if ($depth === 0)
            break;
    }
    $value = json_decode($json, true);
    return is_array($value) ? $value : array();
}

function zu_order_setting($key, $default = null)
{
    global $zu_shop;
    return array_key_exists($key, $zu_shop) ? $zu_shop[$key] : $default;
}

function zu_order_setting_text($key)
{
    $value = zu_order_setting($key, '');
    return is_string($value) || is_int($value) || is_float($value) ? (string)$value : '';
}

function zu_order_setting_list($key)
{
    $value = zu_order_setting($key, array());
    return is_array($value) ? array_values($value) : array();
}

// --- numbers, as the checkout's script reads and rounds them ------------

// A value as JavaScript's Number() reads it; NAN for none.
function zu_order_number($value)
{
    if (is_int($value) || is_float($value))
        return (float)$value;
    if (is_bool($value))
        return $value ? 1.0 : 0.0;
    if ($value === null)
        return 0.0;
    if (!is_string($value))
        return NAN;
    $text = trim($value);
    if ($text === '')
        return 0.0;
    return is_numeric($text) ? (float)$text : NAN;
}

// JavaScript's parseFloat(): the number the text starts with; NAN for none.
function zu_order_parse_float($text)
{
    if (!preg_match('/\A\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?/', (string)$text, $match))
        return NAN;
    return (float)trim($match[0]);
}

// Whether the shop's currency is one of those PayPal takes in whole units
// alone (yen, forint, Taiwan dollar): the shop then prices, totals and
// charges whole units, as the checkout's script does. The printed order
// that does so says it does (ZU_ORDER_PRICES_WHOLE_UNITS). One of an
// earlier version, still on the server when a publication cut short sent
// this file and the shop's scripts before it, compares the figures it
// works out with what was posted: by this version's checkout, every
// figure in whole units, or by one opened before, every figure in cents.
// It is answered in the rounding of the post, which is the same order
// either way when every figure of it is whole.
function zu_order_whole_units()
{
    if (!in_array(zu_order_setting_text('currency_code'), array('HUF', 'JPY', 'TWD'), true))
        return false;
    return defined('ZU_ORDER_PRICES_WHOLE_UNITS') || zu_order_posted_whole_units();
}

// Whether every amount posted (the lines' prices and totals, the order's
// figures) is a whole number, as the earlier printed order reads them.
function zu_order_posted_whole_units()
{
    static $whole = null;
    if ($whole !== null)
        return $whole;
    $figures = array();
    foreach (array('line_unit', 'line_total') as $name) {
        if (isset($_POST[$name]) && is_array($_POST[$name]))
            $figures = array_merge($figures, array_values($_POST[$name]));
    }
    foreach (array('sub_total', 'shipping', 'promotion', 'tax', 'total') as $name)
        $figures[] = isset($_POST[$name]) ? $_POST[$name] : null;
    $whole = true;
    foreach ($figures as $figure) {
        if (!is_string($figure) || !preg_match('/\A[0-9]+\.00\z/', trim($figure)))
            $whole = false;
    }
    return $whole;
}

// An amount as the shop keeps it: in cents (0.285 is 0.29, not 0.28), in
// whole units in a currency of whole units (2.5 is 3). whole says which,
// for figures worked out as a checkout page of an earlier version did
// (always in cents); null for the shop's currency.
function zu_order_rounded($value, $whole = null)
{
    $number = zu_order_number($value);
    if (!is_finite($number))
        return 0.0;
    $scale = ($whole === null ? zu_order_whole_units() : $whole) ? 1 : 100;
    $fixed = (float)sprintf('%.6F', $number * $scale);
    return floor($fixed + 0.5) / $scale;
}

// An amount as the shop keeps it, as a printed order of an earlier
// version names the rounding.
function zu_order_cents($value)
{
    return zu_order_rounded($value);
}

// The amount's text as the order is posted and compared: two decimals in
// every currency.
function zu_order_amount($value, $whole = null)
{
    return sprintf('%.2F', zu_order_rounded($value, $whole));
}

// The roundings a post's figures match, narrowed by one more of them:
// 'now', the shop's; 'earlier', that of a checkout page of an earlier
// version (see zu_order_rounded), whose sub total is the rounded sum of
// the prices themselves; 'prices', the shop's with that sub total, as the
// earlier page's order form posts once it runs on this version's order
// file (a publication cut short, or a browser's cache, pairs them) beside
// the earlier cart, which sums the prices. Each is of every figure of the
// page's post or of none, as nothing else is what a page showed. posted
// is the figure's text, figure its value as the shop works it out,
// earlier as those pages did: a line's in cents (the shop's for
// 'prices'), an order's figure in both (see zu_order_earlier_totals).
function zu_order_match_rounding($matches, $posted, $figure, $earlier)
{
    $prices = is_array($earlier) ? $earlier['prices'] : $figure;
    $cents = is_array($earlier) ? $earlier['earlier'] : $earlier;
    return array('now' => $matches['now'] && $posted === zu_order_amount($figure),
                 'earlier' => $matches['earlier'] && $posted === zu_order_amount($cents, false),
                 'prices' => $matches['prices'] && $posted === zu_order_amount($prices));
}

// The figures of an order whose sub total is the sum of its prices
// (subTotal), by name, each as the pages of the roundings 'earlier' and
// 'prices' work it out (see zu_order_match_rounding).
function zu_order_earlier_totals($subTotal, $weight, $country, $pickUp, $promotion)
{
    $cents = zu_order_totals($subTotal, $weight, $country, $pickUp, $promotion, false);
    $shops = zu_order_totals($subTotal, $weight, $country, $pickUp, $promotion,
                             zu_order_whole_units());
    $figures = array();
    foreach ($cents as $name => $value)
        $figures[$name] = array('earlier' => $value, 'prices' => $shops[$name]);
    return $figures;
}

// An amount as the shop's pages show it: digits grouped by three with a
// no-break space, the shop's decimal symbol, the currency's sign before
// or after the number.
function zu_order_price_text($value)
{
    $code = zu_order_setting_text('currency_code');
    $symbol = zu_order_setting('currency_decimal_symbol');
    $symbol = is_string($symbol) ? $symbol : '.';
    $sign = zu_order_setting_text('currency_mnemonic');
    if ($sign === '')
        $sign = $code;
    $amount = zu_order_rounded($value);
    $decimals = ($code === 'F CFA' || $code === 'XPF') && $amount == floor($amount) ? 0 : 2;
    $fixed = sprintf('%.' . $decimals . 'F', abs($amount));
    $point = strpos($fixed, '.');
    $whole = $point === false ? $fixed : substr($fixed, 0, $point);
    $fraction = $point === false ? '' : substr($fixed, $point + 1);
    $grouped = '';
    while (strlen($whole) > 3) {
        $grouped = "\xc2\xa0" . substr($whole, -3) . $grouped;
        $whole = substr($whole, 0, -3);
    }
    $number = ($amount < 0 && (float)$fixed != 0 ? '-' : '') . $whole . $grouped
        . ($fraction !== '' ? $symbol . $fraction : '');
    if ($code === 'GBP' || $code === 'USD')
        return $sign . $number;
    if ($code === 'BRL')
        return $sign . ' ' . $number;
    return $sign === '' ? $number : $number . ' ' . $sign;
}

// --- the catalogue, the stock and the shop's rules ------------------------

// Why the last grid file asked for was not read, for the seller's log; ""
// when it was, or is not there.
function zu_order_grid_note($note = null)
{
    static $last = '';
    if ($note !== null)
        $last = $note;
    return $last;
}

// A file of a grid's folder (name checked by the caller), as text; null
// when there is none or it is larger than the page reads. The gate alone
// has a protected page's grid files, for a visitor logged in there only.
function zu_order_grid_file($name)
{
    zu_order_grid_note('');
    if (function_exists('zuGateKeeps') && zuGateKeeps($name)) {
        $text = zuGateFileBytes($name, ZU_ORDER_GRID_FILE_LIMIT);
        if ($text === null)
            zu_order_grid_note(' (protected page, visitor not logged in or data over '
                . ZU_ORDER_GRID_FILE_LIMIT . ' bytes)');
        return $text;
    }
    $root = realpath(__DIR__);
    $path = realpath(__DIR__ . '/' . $name);
    if ($path === false || $root === false || strpos($path, $root . DIRECTORY_SEPARATOR) !== 0
        || !is_file($path))
        return null;
    $text = file_get_contents($path, false, null, 0, ZU_ORDER_GRID_FILE_LIMIT + 1);
    if ($text === false || strlen($text) > ZU_ORDER_GRID_FILE_LIMIT) {
        zu_order_grid_note(' (data over ' . ZU_ORDER_GRID_FILE_LIMIT . ' bytes)');
        return null;
    }
    return $text;
}

// The products of a grid in the visitor's language, by id; null when the
// folder names no grid of the site.
function zu_order_products($folder, $lang)
{
    static $grids = array();
    $key = $folder . '|' . $lang;
    if (array_key_exists($key, $grids))
        return $grids[$key];
    $grids[$key] = null;
    if (!preg_match('#\A[A-Za-z0-9_-][A-Za-z0-9_.-]*(/[A-Za-z0-9_-][A-Za-z0-9_.-]*)*\z#', $folder)
        || strpos($folder, '..') !== false)
        return null;
    $names = array('market-definition.js');
    if (preg_match('/^[a-z]{2,3}(_[A-Za-z]{2})?$/D', $lang))
        array_unshift($names, 'market-definition_' . $lang . '.js');
    foreach ($names as $name) {
        $text = zu_order_grid_file($folder . '/' . $name);
        if ($text === null)
            continue;
        $definition = json_decode($text, true);
        if (!is_array($definition) || !isset($definition['products'])
            || !is_array($definition['products']))
            return null;
        $products = array();
        foreach ($definition['products'] as $product) {
            if (is_array($product) && isset($product['unid']) && is_string($product['unid']))
                $products[$product['unid']] = $product;
        }
        return $grids[$key] = $products;
    }
    return null;
}

// An order's line with the title and option texts product gives it.
function zu_order_line_texts($line, $product)
{
    $options = zu_order_options($product);
    $texts = array();
    for ($k = 0; $k < 3; ++$k) {
        $option = $options[$k];
        if ($option === null)
            continue;
        $names = isset($option['vals']) && is_array($option['vals'])
            ? array_values($option['vals']) : array();
        $title = isset($option['title']) && is_scalar($option['title']) ? (string)$option['title'] : '';
        $value = isset($names[$line['vals'][$k]]) ? zu_order_html_text($names[$line['vals'][$k]]) : '';
        $texts[] = ($title !== '' ? $title . ': ' : '') . $value;
    }
    $line['title'] = isset($product['title']) && is_scalar($product['title'])
        ? (string)$product['title'] : '';
    $line['options'] = implode(', ', $texts);
    return $line;
}

// An order's line with the texts the pages of lang give its product; as
// it stands where they name no such product.
function zu_order_line_in($line, $lang)
{
    $products = zu_order_products($line['comp'], $lang);
    if ($products === null || !isset($products[$line['unid']]))
        return $line;
    return zu_order_line_texts($line, $products[$line['unid']]);
}

// The stock records by id, as the cart reads them (whole numbers).
function zu_order_stock_records()
{
    static $records = null;
    if ($records !== null)
        return $records;
    $records = array();
    $stock = json_decode(zu_order_site_file('zu_global_market_stock.js'), true);
    if (!is_array($stock) || !isset($stock['stock_infos']) || !is_array($stock['stock_infos']))
        return $records;
    foreach ($stock['stock_infos'] as $record) {
        if (!is_array($record) || !isset($record['id']) || !isset($record['q']))
            continue;
        if (preg_match('/\A\s*([+-]?\d+)/', (string)$record['q'], $match))
            $records[(string)$record['id']] = intval($match[1]);
    }
    return $records;
}

// The options of a product that the cart offers: the option or null, three times.
function zu_order_options($product)
{
    $options = isset($product['options']) && is_array($product['options'])
        ? array_values($product['options']) : array();
    $result = array();
    for ($i = 0; $i < 3; ++$i) {
        $option = isset($options[$i]) ? $options[$i] : null;
        $count = is_array($option) && isset($option['nb_vals']) ? zu_order_number($option['nb_vals']) : 0;
        $result[] = is_array($option) && is_finite($count) && $count > 0 ? $option : null;
    }
    return $result;
}

function zu_order_option_count($option)
{
    return (int)floor(zu_order_number($option['nb_vals']));
}

// An option's value name as the cart shows it: the HTML of the catalogue
// as plain text.
function zu_order_html_text($html)
{
    $text = preg_replace('/<br\s*\/?>/i', "\n", (string)$html);
    return html_entity_decode($text, ENT_QUOTES | ENT_HTML5, 'UTF-8');
}

// The price of a choice; 0 when it has none, or one the shop's rounding
// charges nothing for: such a choice is not for sale, as the cart has it,
// rather than given away.
function zu_order_price($product, $values)
{
    $amount = zu_order_listed_price($product, $values);
    return zu_order_rounded($amount) > 0 ? $amount : 0.0;
}

// The price of a choice as the catalogue gives it.
function zu_order_listed_price($product, $values)
{
    $prices = isset($product['custom_prices']) && is_array($product['custom_prices'])
        ? $product['custom_prices'] : array();
    foreach ($prices as $price) {
        $tab = is_array($price) && isset($price['tab']) && is_array($price['tab'])
            ? array_values($price['tab']) : null;
        if ($tab !== null && count($tab) === 3 && zu_order_number($tab[0]) === (float)$values[0]
            && zu_order_number($tab[1]) === (float)$values[1]
            && zu_order_number($tab[2]) === (float)$values[2]) {
            $amount = zu_order_number(isset($price['pr']) ? $price['pr'] : null);
            return is_finite($amount) ? $amount : 0.0;
        }
    }
    $amount = zu_order_number(isset($product['price']) ? $product['price'] : null);
    return is_finite($amount) ? $amount : 0.0;
}

// The stock record a choice counts against; null when the product has no
// stock limit.
function zu_order_stock_key($product, $options, $values)
{
    if (empty($product['stockable']))
        return null;
    $combination = false;
    $parts = array();
    for ($i = 0; $i < 3; ++$i) {
        $stockable = $options[$i] !== null && !empty($options[$i]['opt_stockable']);
        $combination = $combination || $stockable;
        $parts[] = $stockable ? $values[$i] : -1;
    }
    return (string)$product['unid'] . ($combination ? '_' . implode('_', $parts) : '');
}

function zu_order_step_price($steps, $measure)
{
    $best = null;
    foreach (is_array($steps) ? $steps : array() as $step) {
        $start = zu_order_number(is_array($step) && isset($step['v']) ? $step['v'] : NAN);
        $price = zu_order_number(is_array($step) && isset($step['p']) ? $step['p'] : NAN);
        if (!is_finite($start) || !is_finite($price) || $start > $measure)
            continue;
        if ($best === null || $start >= $best[0])
            $best = array($start, $price);
    }
    return $best === null ? 0.0 : $best[1];
}

// The first rule of a per-country list ({c: [codes], ...}) naming code.
function zu_order_country_rule($rules, $code)
{
    foreach (is_array($rules) ? $rules : array() as $rule) {
        if (is_array($rule) && isset($rule['c']) && is_array($rule['c'])
            && in_array($code, $rule['c'], true))
            return $rule;
    }
    return null;
}

// A text upper-cased and as Latin-1 bytes (a character outside Latin-1
// counts as "?"), as the page digests a promotional code: a full-width
// form of an East Asian input method counts as the Latin character.
function zu_order_upper_latin1($text)
{
    $points = @iconv('UTF-8', 'UCS-4BE', $text);
    if ($points === false)
        return strtoupper($text);
    // The letters outside Latin-1 that a browser upper-cases into it: the
    // dotless i of a Turkish keyboard, the long s, the ligatures of a
    // typeset text; and the dotted capital I of that keyboard.
    static $intoLatin1 = [0x130 => 'I', 0x131 => 'I', 0x17f => 'S', 0xfb00 => 'FF',
                          0xfb01 => 'FI', 0xfb02 => 'FL', 0xfb03 => 'FFI', 0xfb04 => 'FFL',
                          0xfb05 => 'ST', 0xfb06 => 'ST'];
    $bytes = '';
    foreach (unpack('N*', $points) as $point) {
        if ($point >= 0xff01 && $point <= 0xff5e)
            $point -= 0xfee0;
        if (isset($intoLatin1[$point])) {
            $bytes .= $intoLatin1[$point];
            continue;
        }
        if ($point >= 0x61 && $point <= 0x7a)
            $point -= 0x20;
        elseif ($point >= 0xe0 && $point <= 0xfe && $point !== 0xf7)
            $point -= 0x20;
        if ($point === 0xdf)
            $bytes .= 'SS';
        elseif ($point === 0xb5 || $point === 0xff || $point > 0xff)
            $bytes .= '?';
        else
            $bytes .= chr($point);
    }
    return $bytes;
}

// A promotional code as typed or pasted, without the spaces and invisible
// marks the page drops as well: no code holds one, and a flyer groups a
// code with spaces, a copied text keeps a zero-width space, a soft hyphen,
// a word joiner or a byte order mark. A text that is not UTF-8 stays as it
// is.
function zu_order_promotion_code($text)
{
    $code = preg_replace('/[\t\n\x{0b}\f\r \x{a0}\x{ad}\x{1680}\x{2000}-\x{200b}\x{2028}'
                         . '\x{2029}\x{202f}\x{205f}\x{2060}\x{3000}\x{feff}]+/u', '', $text);
    return $code === null ? $text : $code;
}

// The value of a promotional code ("10%" or "5"); null when the shop has
// no such code.
function zu_order_promotion_value($code)
{
    $code = zu_order_promotion_code($code);
    $codes = zu_order_setting('list_promo_codes', false);
    if ($code === '' || !is_array($codes))
        return null;
    // The page hashes what stands outside Latin-1 as "?", which the codes
    // the shop can have never hold: such a code would match any other
    // word of as many such letters.
    $upper = zu_order_upper_latin1($code);
    if (strpos($upper, '?') !== false)
        return null;
    $salt = zu_order_setting_text('promo_codes_salt');
    $digest = md5($salt . $upper);
    foreach ($codes as $entry) {
        if (is_array($entry) && isset($entry['c']) && $entry['c'] === $digest)
            return isset($entry['v']) ? (string)$entry['v'] : '';
    }
    return null;
}

function zu_order_promotion_amount($value, $subTotal)
{
    if ($value === null)
        return 0.0;
    $share = strpos($value, '%') !== false;
    $number = zu_order_parse_float(str_replace('%', '', $value));
    if (!is_finite($number) || $number < 0)
        return 0.0;
    return $share ? $subTotal * min($number, 100) / 100 : $number;
}

// The sub total of an order the printed order of an earlier version
// works out (see zu_order_whole_units): that page passes the sum of the
// prices themselves (subTotal), which its own checkout posted rounded,
// where this version's checkout posts the sum of the lines as printed,
// each its rounded price times its quantity. In cents, the one of the
// two that is posted. In whole units, subTotal when it is posted and
// every price and figure of the order in cents is whole, as that
// checkout then posts them: the same figures in either rounding; the
// lines' sum otherwise. subTotal as it stands for any other page.
function zu_order_earlier_page_sub_total($subTotal, $weight, $country, $pickUp, $promotion)
{
    global $zu_order_lines, $zu_order_lang;
    if (defined('ZU_ORDER_PRICES_WHOLE_UNITS') || !is_array($zu_order_lines))
        return $subTotal;
    $lines = 0.0;
    foreach ($zu_order_lines as $line)
        $lines += zu_order_number($line['total']);
    $posted = isset($_POST['sub_total']) && is_string($_POST['sub_total'])
        ? trim($_POST['sub_total']) : '';
    if (!zu_order_whole_units())
        return $posted === zu_order_amount($lines) ? $lines : $subTotal;
    $whole = true;
    foreach ($zu_order_lines as $line) {
        $products = zu_order_products($line['comp'],
                                      is_string($zu_order_lang) ? $zu_order_lang : '');
        $unit = $products !== null && isset($products[$line['unid']])
            ? zu_order_price($products[$line['unid']], $line['vals']) : NAN;
        $whole = $whole && is_finite($unit)
            && zu_order_amount($unit, false) === zu_order_amount($unit, true);
    }
    if (!$whole || $posted !== zu_order_amount($subTotal, false))
        return $lines;
    foreach (zu_order_totals($subTotal, $weight, $country, $pickUp, $promotion, false) as $figure) {
        if (zu_order_amount($figure, false) !== zu_order_amount($figure, true))
            return $lines;
    }
    return $subTotal;
}

// Shipping, promotion, tax and total of an order, as the checkout works
// them out; each rounded as whole says (see zu_order_rounded).
function zu_order_totals($subTotal, $weight, $country, $pickUp, $promotion, $whole = null)
{
    $round = function ($value) use ($whole) {
        return zu_order_rounded($value, $whole);
    };
    if ($whole === null)
        $subTotal = zu_order_earlier_page_sub_total($subTotal, $weight, $country, $pickUp,
                                                    $promotion);
    $subTotal = $round($subTotal);
    $shipping = 0.0;
    if (!$pickUp) {
        $measure = zu_order_number(zu_order_setting('shipping_type')) === 2.0 ? $weight : $subTotal;
        $shipping = zu_order_step_price(zu_order_setting('shipping_intervals'), $measure);
        $extra = zu_order_country_rule(zu_order_setting('list_extra_shipping_by_country_code'), $country);
        if ($extra !== null)
            $shipping += zu_order_step_price(isset($extra['p']) ? $extra['p'] : null, $measure);
    }
    $promotion = $round(min(zu_order_promotion_amount($promotion, $subTotal), $subTotal));
    $taxed = $round($subTotal - $promotion);
    $mode = zu_order_number(zu_order_setting('tva_type'));
    $rate = 0.0;
    if ($mode === 1.0 || $mode === 2.0) {
        $rule = zu_order_country_rule(zu_order_setting('list_tva_by_country_code'), $country);
        $rate = $rule !== null ? zu_order_number(isset($rule['p']) ? $rule['p'] : null) : 0.0;
        if (!is_finite($rate))
            $rate = 0.0;
    }
    $tax = 0.0;
    if ($mode === 1.0 && $rate > -100)
        $tax = $round($taxed * $rate / (100 + $rate));
    elseif ($mode === 2.0)
        $tax = $round($taxed * $rate / 100);
    $shipping = $round($shipping);
    return array(
        'sub_total' => $subTotal,
        'shipping' => $shipping,
        'promotion' => $promotion,
        'tax' => $tax,
        'total' => $round($taxed + $shipping + ($mode === 2.0 ? $tax : 0)),
    );
}
