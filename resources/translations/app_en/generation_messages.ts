<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>WebCommonMessages</name>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Pick up up in store</source>
        <translation>Pick up in store</translation>
    </message>
    <message>
        <source>This site is probably in a frame,Display problems can occur with IE9 you have to enabled Force IE8 rendering in ZU4 website properties</source>
        <translation>This site is probably shown in a frame. Display problems can occur with Internet Explorer 9: enable "Force IE8 rendering" in the website properties.</translation>
    </message>
    <message>
        <source>Open image link</source>
        <translation>Open image link</translation>
    </message>
    <message>
        <source>My cart</source>
        <translation>My cart</translation>
    </message>
    <message>
        <source>Delivering country</source>
        <translation>Delivery country</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Stock is limited to</source>
        <translation>Stock is limited to</translation>
    </message>
    <message>
        <source>Restocking in progress</source>
        <translation>Restocking in progress</translation>
    </message>
    <message>
        <source>In stock</source>
        <translation>In stock</translation>
    </message>
    <message>
        <source>Sold out</source>
        <translation>Sold out</translation>
    </message>
    <message>
        <source>Clear cart</source>
        <translation>Clear cart</translation>
    </message>
    <message>
        <source>You can clear your cart</source>
        <translation>You can clear your cart</translation>
    </message>
    <message>
        <source>Go back to index</source>
        <translation>Back to the home page</translation>
    </message>
    <message>
        <source>Promotion</source>
        <translation>Promotion</translation>
    </message>
    <message>
        <source>You have been redirected to the payment page</source>
        <translation>You have been redirected to the payment page</translation>
    </message>
    <message>
        <source>Seller information</source>
        <translation>Seller information</translation>
    </message>
    <message>
        <source>Bank account information</source>
        <translation>Bank account information</translation>
    </message>
    <message>
        <source>title email Order notification</source>
        <translation>Order notification</translation>
    </message>
    <message>
        <source>PRINT_FORM_MAIN_TITLE</source>
        <translation>Order form</translation>
    </message>
    <message>
        <source>PRINT_FORM_PREFIXE_ORDER</source>
        <translation>Order number</translation>
    </message>
    <message>
        <source>PRINT_FORM_CARD_TITLE</source>
        <translation>Your cart</translation>
    </message>
    <message>
        <source>PRINT_FORM_LABEL_TYPE_PAYMENT</source>
        <translation>Payment method</translation>
    </message>
    <message>
        <source>PRINT_FORM_MESSAGE_CHECK</source>
        <translation>Please print this order form and send it to us with your cheque.</translation>
    </message>
    <message>
        <source>PRINT_FORM_MESSAGE_WIRE</source>
        <translation>Please make your wire transfer to the bank account below, quoting the order number.</translation>
    </message>
    <message>
        <source>PRINT_FORM_TYPE_WIRE</source>
        <translation>Wire transfer</translation>
    </message>
    <message>
        <source>PRINT_FORM_TYPE_CHECK</source>
        <translation>Cheque</translation>
    </message>
    <message>
        <source>PRINT_FORM_TYPE_CUSTOM</source>
        <translation>Other payment</translation>
    </message>
    <message>
        <source>PRINT_FORM_LABEL_PRINT</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>PRINT_FORM_PAYPAL_CART_TITLE</source>
        <translation>PayPal cart</translation>
    </message>
    <message>
        <source>PRINT_FORM_PROCESS_ORDER</source>
        <translation>Process the order</translation>
    </message>
    <message>
        <source>PRINT_FORM_LABEL_CHECKOUT_WARNING</source>
        <translation>Your order is complete only once the payment has been received.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_REFUSED</source>
        <translation>This order was not taken: its articles, quantities or amounts do not match those of the shop. Please go back to the shop and order again.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_NUMBER_USED</source>
        <translation>This order number was already given to another order, so nothing was sent. Please go back to the shop and order again.</translation>
    </message>
    <message>
        <source>Too many posts, try again later</source>
        <translation>Too much was sent from your connection in a short time: please try again later.</translation>
    </message>
    <message>
        <source>Too many wrong passwords, seconds</source>
        <translation>Too many wrong passwords: try again in %1 seconds.</translation>
    </message>
    <message>
        <source>Too many wrong passwords, minutes</source>
        <translation>Too many wrong passwords: try again in %1 minutes.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_TOO_LARGE</source>
        <translation>This order was not taken: the shop takes at most %1 of one article and %2 articles in one order. Please go back to the shop and order fewer.</translation>
    </message>
    <message>
        <source>Error:Field too long</source>
        <translation>A field holds more text than this form takes: please shorten it.</translation>
    </message>
    <message>
        <source>This promotional code is not valid</source>
        <translation>This promotional code is not valid.</translation>
    </message>
    <message>
        <source>Your order has been sent</source>
        <translation>Your order has been sent</translation>
    </message>
    <message>
        <source>Its order form opened in a new window: print it, or pay for it there.</source>
        <translation>Its order form opened in a new window: print it, or pay for it there.</translation>
    </message>
    <message>
        <source>Back to the form</source>
        <translation>Back to the form</translation>
    </message>
    <message>
        <source>Error:Field not valid text</source>
        <translation>A field holds something that is not text: please type it again.</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Choose your country</translation>
    </message>
    <message>
        <source>label_market_accept_terms</source>
        <translation>I accept the terms of sale</translation>
    </message>
    <message>
        <source>form-label-firstname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>form-label-lastname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>form-label-company</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>form-label-fiscal_code</source>
        <translation>Tax code</translation>
    </message>
    <message>
        <source>form-label-tva</source>
        <translation>VAT number</translation>
    </message>
    <message>
        <source>form-label-code_promo</source>
        <translation>Promotional code</translation>
    </message>
    <message>
        <source>form-label-country</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>form-label-delivery</source>
        <translation>Delivery</translation>
    </message>
    <message>
        <source>form-label-state</source>
        <translation>State</translation>
    </message>
    <message>
        <source>form-label-zip</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>form-label-city</source>
        <translation>City</translation>
    </message>
    <message>
        <source>form-label-phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>form-label-mobile_phone</source>
        <translation>Mobile phone</translation>
    </message>
    <message>
        <source>form-label-fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>form-label-email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>form-label-comment</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Shipping information</source>
        <translation>Shipping information</translation>
    </message>
    <message>
        <source>Billing information</source>
        <translation>Billing information</translation>
    </message>
    <message>
        <source>Fill Deliver information below</source>
        <translation>Fill in the delivery information below</translation>
    </message>
    <message>
        <source>Fill Billing information below</source>
        <translation>Fill in the billing information below</translation>
    </message>
    <message>
        <source>Billing adress is the same</source>
        <translation>The billing address is the same</translation>
    </message>
    <message>
        <source>Billing adress is different</source>
        <translation>The billing address is different</translation>
    </message>
    <message>
        <source>Email have to be filled in order to the form works correctly</source>
        <translation>The e-mail address must be filled in for the form to work</translation>
    </message>
    <message>
        <source>No comments in this blog!</source>
        <translation>No comments in this blog!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Previous picture</translation>
    </message>
    <message>
        <source>Picture viewer</source>
        <translation>Picture viewer</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>Next picture</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Wrong password: the page stays closed. Type the password again.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>All results</source>
        <translation>All results</translation>
    </message>
    <message>
        <source>Pages results</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Photos results</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Articles results</source>
        <translation>Articles</translation>
    </message>
    <message>
        <source>PrestaShop results</source>
        <translation>Shop products</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>No image</translation>
    </message>
    <message>
        <source>Go to Paypal site</source>
        <translation>Go to the PayPal site</translation>
    </message>
    <message>
        <source>You will be rediged to the paypal site to make the payment of your order %1 by clicking on the below button</source>
        <translation>By clicking the button below you will be redirected to the PayPal site to pay for your order %1</translation>
    </message>
    <message>
        <source>Print your check order</source>
        <translation>Print your order for payment by cheque</translation>
    </message>
    <message>
        <source>Print your order %1 and send us it with your check</source>
        <translation>Print your order %1 and send it to us with your cheque</translation>
    </message>
    <message>
        <source>Inform us of your wire order</source>
        <translation>Tell us about your wire transfer</translation>
    </message>
    <message>
        <source>inform us of your order by wire transfert by clicking on the below button,you will see also our bank account id</source>
        <translation>Tell us about your order paid by wire transfer by clicking the button below; you will also see our bank account details</translation>
    </message>
    <message>
        <source>important:please indicate during wire transfert the order reference: %1</source>
        <translation>Important: please quote the order reference %1 with your wire transfer</translation>
    </message>
    <message>
        <source>Go to my card</source>
        <translation>Go to my cart</translation>
    </message>
    <message>
        <source>My cart (%) article(s)</source>
        <translation>My cart (%) article(s)</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Unavailable</translation>
    </message>
    <message>
        <source>Add to cart</source>
        <translation>Add to cart</translation>
    </message>
    <message>
        <source>Continue Shopping</source>
        <translation>Continue shopping</translation>
    </message>
    <message>
        <source>This kind of payment is unavailable
(Php is not supported by this host)</source>
        <translation>This kind of payment is unavailable
(PHP is not supported by this host)</translation>
    </message>
    <message>
        <source>More product info link</source>
        <translation>More about this product</translation>
    </message>
    <message>
        <source>Checkout order</source>
        <translation>Checkout</translation>
    </message>
    <message>
        <source>Please choose a country to deliver your order</source>
        <translation>Please choose the country your order is delivered to</translation>
    </message>
    <message>
        <source>Terms of sell</source>
        <translation>Terms of sale</translation>
    </message>
    <message>
        <source>Choose a type of payment</source>
        <translation>Choose a payment method</translation>
    </message>
    <message>
        <source>label_market_no_accept_terms</source>
        <translation>Please accept the terms of sale to order</translation>
    </message>
    <message>
        <source>Read terms</source>
        <translation>Read the terms</translation>
    </message>
    <message>
        <source>label_market_type_payment_</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>label_market_type_payment_credit_card</source>
        <translation>Credit card</translation>
    </message>
    <message>
        <source>label_market_type_payment_BVR</source>
        <translation>Payment slip (BVR)</translation>
    </message>
    <message>
        <source>label_market_type_payment_check</source>
        <translation>Cheque</translation>
    </message>
    <message>
        <source>label_market_type_payment_paypal</source>
        <translation>PayPal</translation>
    </message>
    <message>
        <source>label_market_type_payment_wire</source>
        <translation>Wire transfer</translation>
    </message>
    <message>
        <source>label_market_type_payment_pagseguro</source>
        <translation>PagSeguro</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>No articles in Card !</source>
        <translation>Your cart is empty</translation>
    </message>
    <message>
        <source>Remove card item</source>
        <translation>Remove from cart</translation>
    </message>
    <message>
        <source>Cart article</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Sub total</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Shipping amount</source>
        <translation>Shipping</translation>
    </message>
    <message>
        <source>Tax included</source>
        <translation>Tax included</translation>
    </message>
    <message>
        <source>Extra Tax</source>
        <translation>Tax</translation>
    </message>
    <message>
        <source>You can insert special chars by right-clicking</source>
        <translation>You can insert special characters by right-clicking</translation>
    </message>
    <message>
        <source>Insert Character</source>
        <translation>Insert character</translation>
    </message>
    <message>
        <source>Page Under construction</source>
        <translation>Page under construction</translation>
    </message>
    <message>
        <source>TVA correction</source>
        <translation>Tax adjustment</translation>
    </message>
    <message>
        <source>Your browser can't support emarket features
Please use another recent browser</source>
        <translation>Your browser does not support the shop features.
Please use another, recent browser.</translation>
    </message>
    <message>
        <source>You can't use shopping card
Your browser doesnt accept cookies !</source>
        <translation>You cannot use the shopping cart:
your browser does not accept cookies.</translation>
    </message>
    <message>
        <source>Your cookie session is full,you can't add more market items</source>
        <translation>Your cart is full: no more articles can be added</translation>
    </message>
    <message>
        <source>Emarket not available with this quillora version</source>
        <translation>The shop is not available with this version of Quillora</translation>
    </message>
    <message>
        <source>Tooltip:Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Tooltip:Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Tooltip:Display comment</source>
        <translation>Show the comment</translation>
    </message>
    <message>
        <source>Tooltip:Increase view</source>
        <translation>Larger view</translation>
    </message>
    <message>
        <source>Tooltip:Decrease view</source>
        <translation>Smaller view</translation>
    </message>
    <message>
        <source>Tooltip:Prev page</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Tooltip:Next page</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Tooltip:Stop diapo</source>
        <translation>Stop the slide show</translation>
    </message>
    <message>
        <source>Tooltip:Start diapo</source>
        <translation>Start the slide show</translation>
    </message>
    <message>
        <source>Tooltip:Back from fullpage</source>
        <translation>Leave full screen</translation>
    </message>
    <message>
        <source>Error:Server connexion</source>
        <translation>Error: the server cannot be reached</translation>
    </message>
    <message>
        <source>Success:Mail sended</source>
        <translation>Your message has been sent</translation>
    </message>
    <message>
        <source>Error:No php on server</source>
        <translation>Error: this server does not run PHP</translation>
    </message>
    <message>
        <source>Open image in your browser</source>
        <translation>Open the image in your browser</translation>
    </message>
    <message>
        <source>Open url in your browser</source>
        <translation>Open the address in your browser</translation>
    </message>
    <message>
        <source>click_here_to_open_link_in_window</source>
        <translation>Click here to open the link in a new window</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Search results</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>No results</translation>
    </message>
    <message>
        <source>Type words with more characters</source>
        <translation>Type longer words</translation>
    </message>
    <message>
        <source>Submit message</source>
        <translation>Submit message</translation>
    </message>
    <message>
        <source>label_message(s)</source>
        <translation>message(s)</translation>
    </message>
    <message>
        <source>Send a message</source>
        <translation>Send a message</translation>
    </message>
    <message>
        <source>Blog author</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Blog url</source>
        <translation>Web site</translation>
    </message>
    <message>
        <source>Blog comment</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Post message successfully</source>
        <translation>Your message has been posted</translation>
    </message>
    <message>
        <source>Operation not allowed in preview mode</source>
        <translation>This operation is not allowed in the preview</translation>
    </message>
    <message>
        <source>you have to configure SQL settings</source>
        <translation>The database settings must be configured</translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation>Picture %1 of %2</translation>
    </message>
    <message>
        <source>Site cannot take messages now</source>
        <translation>This site cannot take messages at the moment.</translation>
    </message>
    <message>
        <source>Site cannot take orders now</source>
        <translation>This site cannot take orders at the moment.</translation>
    </message>
    <message>
        <source>Site cannot take comments now</source>
        <translation>This site cannot take comments at the moment.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_NOT_SENT</source>
        <translation>This order was not sent to the shop.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_REPEATED</source>
        <translation>This notification repeats an earlier one of the same order.</translation>
    </message>
    <message>
        <source>Comments are closed on this site.</source>
        <translation>Comments are closed on this site.</translation>
    </message>
    <message>
        <source>Please fill in this field: %1</source>
        <translation>Please fill in this field: %1</translation>
    </message>
    <message>
        <source>Please fill in every mandatory field.</source>
        <translation>Please fill in every mandatory field.</translation>
    </message>
    <message>
        <source>Blog takes no more comments today</source>
        <translation>This blog takes no more comments today. Please come back later.</translation>
    </message>
    <message>
        <source>Add %1 to cart</source>
        <translation>Add %1 to cart</translation>
    </message>
    <message>
        <source>Adding to your cart</source>
        <translation>Adding to your cart…</translation>
    </message>
    <message>
        <source>Adding %1 to your cart</source>
        <translation>Adding %1 to your cart…</translation>
    </message>
    <message>
        <source>Taking you to the page you asked for</source>
        <translation>Taking you to the page you asked for…</translation>
    </message>
    <message>
        <source>Waiting for the page to finish loading</source>
        <translation>Waiting for the page to finish loading…</translation>
    </message>
    <message>
        <source>Error:Shop not loaded</source>
        <translation>The shop could not be loaded.</translation>
    </message>
    <message>
        <source>Error:Album not loaded</source>
        <translation>The photo album could not be loaded.</translation>
    </message>
    <message>
        <source>Error:Search not loaded</source>
        <translation>The search could not be loaded.</translation>
    </message>
    <message>
        <source>Error:Checkout not loaded</source>
        <translation>The order form could not be loaded.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Nothing to send</source>
        <translation>Nothing was sent: the form is empty.</translation>
    </message>
    <message>
        <source>Invalid email</source>
        <translation>This e-mail address is not valid.</translation>
    </message>
    <message>
        <source>No email</source>
        <translation>This form has no address to send messages to.</translation>
    </message>
    <message>
        <source>Mail not sent</source>
        <translation>The message could not be sent. Please try again later.</translation>
    </message>
    <message>
        <source>Database error</source>
        <translation>The comments cannot be read or kept at the moment. Please try again later.</translation>
    </message>
    <message>
        <source>Invalid author</source>
        <translation>Please give your name: one line of at most 100 characters.</translation>
    </message>
    <message>
        <source>Invalid blog</source>
        <translation>This blog cannot be found.</translation>
    </message>
    <message>
        <source>Invalid message</source>
        <translation>Please write a message of at most 4000 characters.</translation>
    </message>
    <message>
        <source>Invalid url</source>
        <translation>This web address is not valid: it starts with http:// or https://.</translation>
    </message>
    <message>
        <source>Unknown action</source>
        <translation>This request is not understood.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_NOT_SHOWN</source>
        <translation>This order cannot be shown.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_NOT_MAILED</source>
        <translation>The shop could not be told of this order by mail: please print this page and send it to the shop.</translation>
    </message>
    <message>
        <source>PRINT_FORM_MAIL_PAYPAL</source>
        <translation>To pay for your order %1 with PayPal, if you have not done so yet, open this address:</translation>
    </message>
    <message>
        <source>New comment on the blog %1</source>
        <translation>New comment on the blog %1</translation>
    </message>
    <message>
        <source>Messages the site did not mail you</source>
        <translation>Messages the site did not mail you</translation>
    </message>
    <message>
        <source>Between %1 and %2 (UTC), %3 more messages and comments came to the site than it mails you in an hour (%4, %5 of them from one network).</source>
        <translation>Between %1 and %2 (UTC), %3 more messages and comments came to the site than it mails you in an hour (%4, %5 of them from one network).</translation>
    </message>
    <message>
        <source>%1 messages of the site&apos;s forms that it did not mail you follow; the comments were kept without a mail: the blog&apos;s administration page shows them.</source>
        <translation>%1 messages of the site&apos;s forms that it did not mail you follow; the comments were kept without a mail: the blog&apos;s administration page shows them.</translation>
    </message>
    <message>
        <source>%1 more messages could not be kept for you: each made room for a newer one, the oldest of the network that had sent the most. They came from %2.</source>
        <translation>%1 more messages could not be kept for you: each made room for a newer one, the oldest of the network that had sent the most. They came from %2.</translation>
    </message>
    <message>
        <source>Message of %1 (UTC), from the network %2</source>
        <translation>Message of %1 (UTC), from the network %2</translation>
    </message>
    <message>
        <source>%1 from other networks</source>
        <translation>%1 from other networks</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>from %1</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Your browser does not support the audio tag.</source>
        <translation>Your browser cannot play this sound.</translation>
    </message>
    <message>
        <source>Bad video parameter</source>
        <translation>This video cannot be shown.</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Option %1</translation>
    </message>
</context>
<context>
    <name>WebPagedata</name>
    <message>
        <source>ext-message:This page is protected
Please type your password</source>
        <translation>This page is protected
Please type your password</translation>
    </message>
    <message>
        <source>ext-message:This page cannot be opened: the web server gives this site&apos;s scripts no place to keep logins and password tries, so no password is checked.
If this is your site, the log of its publication tells you what to do.</source>
        <translation>This page cannot be opened: the web server gives this site&apos;s scripts no place to keep logins and password tries, so no password is checked.
If this is your site, the log of its publication tells you what to do.</translation>
    </message>
    <message>
        <source>ext-message:This page cannot be opened: every place where this site&apos;s scripts may keep logins and password tries holds something that is not the web server&apos;s own, so no password is checked.
If this is your site, the log of its publication tells you what to do.</source>
        <translation>This page cannot be opened: every place where this site&apos;s scripts may keep logins and password tries holds something that is not the web server&apos;s own, so no password is checked.
If this is your site, the log of its publication tells you what to do.</translation>
    </message>
    <message>
        <source>ext-message:This page cannot be opened at the moment: the web server cannot write where this site&apos;s scripts keep logins and password tries (its disk may be full), so no password is checked.
If this is your site, tell your host.</source>
        <translation>This page cannot be opened at the moment: the web server cannot write where this site&apos;s scripts keep logins and password tries (its disk may be full), so no password is checked.
If this is your site, tell your host.</translation>
    </message>
    <message>
        <source>ext-message:This page cannot be opened: the web server cannot read this site&apos;s records key, the file .htZuPrivateKey.php, which names the place where its scripts keep logins and password tries, so no password is checked.
If this is your site: where the file is missing from the site&apos;s folder on the server, publish the site again; where it is there, give it mode 0644 (0640 only where its group is the web server&apos;s).</source>
        <translation>This page cannot be opened: the web server cannot read this site&apos;s records key, the file .htZuPrivateKey.php, which names the place where its scripts keep logins and password tries, so no password is checked.
If this is your site: where the file is missing from the site&apos;s folder on the server, publish the site again; where it is there, give it mode 0644 (0640 only where its group is the web server&apos;s).</translation>
    </message>
    <message>
        <source>ext-message:Log out</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>ext-message:Home page</source>
        <translation>Home page</translation>
    </message>
</context>
</TS>
