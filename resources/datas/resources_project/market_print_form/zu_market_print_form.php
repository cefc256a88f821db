<?php
// Order print form of the shop. The shop's scripts post the order here:
// "prefix" and "id_order" (the order number: a prefix of 3 to 10 of
// a-z, 0-9, "-", "_", then digits), "main_title", "card_title",
// "label_type_payment", "type_payment", "message_check", "message_wire",
// "label_print", "seller_address", "bank_informations", "buyer_shipping",
// "buyer_billing", "total", and "cart", a JSON list of lines with "title",
// "quantity" and "price". Every value taken from the request is printed as
// text; an order number of another form gives an error page.
header('Content-Type: text/html; charset=utf-8');
header('X-Content-Type-Options: nosniff');

$paypal_email = '$$ZU_PAYPAL_EMAIL';
$market_email = '$$TRELM_MARKET_EMAIL';
$pagseguro_email = '$$ZU_PAGSEGURO_EMAIL_ACCOUNT';
$pagseguro_token = '$$ZU_PAGSEGURO_TOKEN_ACCOUNT';

function zu_print_field($name)
{
    if (!isset($_POST[$name]) || !is_string($_POST[$name]))
        return '';
    return $_POST[$name];
}

function zu_print_text($text)
{
    return htmlspecialchars($text, ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8');
}

function zu_print_lines($text)
{
    return nl2br(zu_print_text($text), false);
}

function zu_print_refuse()
{
    http_response_code(400);
    echo "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Order</title></head>"
        . "<body><p>This order cannot be shown.</p></body></html>\n";
    exit;
}

$order_prefix = zu_print_field('prefix');
$order_number = zu_print_field('id_order');
if (!preg_match('/^[a-z0-9_-]{3,10}$/D', $order_prefix)
    || !preg_match('/^[0-9]{1,18}$/D', $order_number))
    zu_print_refuse();

$MAIN_TITLE = zu_print_text(zu_print_field('main_title'));
$PREFIXE_ORDER = zu_print_text($order_prefix);
$ID_ORDER = zu_print_text($order_number);
$CARD_TITLE = zu_print_text(zu_print_field('card_title'));
$LABEL_TYPE_PAYMENT = zu_print_text(zu_print_field('label_type_payment'));
$TYPE_PAYMENT = zu_print_text(zu_print_field('type_payment'));
$MESSAGE_CHECK = zu_print_lines(zu_print_field('message_check'));
$MESSAGE_WIRE = zu_print_lines(zu_print_field('message_wire'));
$LABEL_PRINT = zu_print_text(zu_print_field('label_print'));
$seller_address = zu_print_lines(zu_print_field('seller_address'));
$bank_account_informations = zu_print_lines(zu_print_field('bank_informations'));
$MARKET_BUYER_INFO_SHIPPING = zu_print_lines(zu_print_field('buyer_shipping'));
$MARKET_BUYER_INFO_BILLING = zu_print_lines(zu_print_field('buyer_billing'));
$seller_email = zu_print_text($market_email);

// The cart: a JSON list of lines, each with a title, a quantity and a
// price already written as text by the shop.
$card_html = '<table class="zu-print-cart">';
$cart = json_decode(zu_print_field('cart'), true);
if (is_array($cart)) {
    foreach ($cart as $line) {
        if (!is_array($line))
            continue;
        $title = isset($line['title']) && is_scalar($line['title']) ? (string)$line['title'] : '';
        $quantity = isset($line['quantity']) && is_scalar($line['quantity']) ? (string)$line['quantity'] : '';
        $price = isset($line['price']) && is_scalar($line['price']) ? (string)$line['price'] : '';
        $card_html .= '<tr><td class="zu-print-title">' . zu_print_text($title)
            . '</td><td class="zu-print-quantity">' . zu_print_text($quantity)
            . '</td><td class="zu-print-price">' . zu_print_text($price) . '</td></tr>';
    }
}
$total = zu_print_field('total');
if ($total !== '')
    $card_html .= '<tr><td colspan="2"></td><td class="zu-print-total">' . zu_print_text($total) . '</td></tr>';
$card_html .= '</table>';
?>
<!DOCTYPE html>
<html>
<head>
<meta charset="utf-8">
<title><?php echo($MAIN_TITLE);?></title>
<style>
body { font-family: sans-serif; margin: 2em; }
table.zu-print-cart { border-collapse: collapse; width: 100%; }
table.zu-print-cart td { border-bottom: 1px solid #ccc; padding: 4px; }
td.zu-print-quantity, td.zu-print-price, td.zu-print-total { text-align: right; }
.zu-print-block { margin-top: 1em; }
@media print { .zu-print-noprint { display: none; } }
</style>
</head>
<body>
$$TRELM_MARKET_INCLUDE_FORM_GLOBAL
<?php if ($seller_email !== '') { ?>
<p class="zu-print-block zu-print-contact"><a href="mailto:<?php echo($seller_email);?>"><?php echo($seller_email);?></a></p>
<?php } ?>
</body>
</html>
