<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<!-- The German texts of published pages: their messages, buttons and the protected pages' prompt. -->
<context>
    <name>WebCommonMessages</name>
    <message>
        <source>Pick up up in store</source>
        <translation>Abholung im Geschäft</translation>
    </message>
    <message>
        <source>This site is probably in a frame,Display problems can occur with IE9 you have to enabled Force IE8 rendering in ZU4 website properties</source>
        <translation>Diese Website wird wahrscheinlich in einem Rahmen angezeigt. Mit Internet Explorer 9 kann es zu Darstellungsproblemen kommen: Aktivieren Sie „IE8-Darstellung erzwingen“ in den Eigenschaften der Website.</translation>
    </message>
    <message>
        <source>Open image link</source>
        <translation>Link des Bildes öffnen</translation>
    </message>
    <message>
        <source>My cart</source>
        <translation>Warenkorb</translation>
    </message>
    <message>
        <source>Delivering country</source>
        <translation>Lieferland</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Stock is limited to</source>
        <translation>Verfügbarer Bestand:</translation>
    </message>
    <message>
        <source>Restocking in progress</source>
        <translation>Wird nachbestellt</translation>
    </message>
    <message>
        <source>In stock</source>
        <translation>Auf Lager</translation>
    </message>
    <message>
        <source>Sold out</source>
        <translation>Ausverkauft</translation>
    </message>
    <message>
        <source>Clear cart</source>
        <translation>Warenkorb leeren</translation>
    </message>
    <message>
        <source>You can clear your cart</source>
        <translation>Sie können Ihren Warenkorb leeren</translation>
    </message>
    <message>
        <source>Go back to index</source>
        <translation>Zurück zur Startseite</translation>
    </message>
    <message>
        <source>Promotion</source>
        <translation>Rabatt</translation>
    </message>
    <message>
        <source>You have been redirected to the payment page</source>
        <translation>Sie wurden zur Zahlungsseite weitergeleitet</translation>
    </message>
    <message>
        <source>Seller information</source>
        <translation>Angaben zum Verkäufer</translation>
    </message>
    <message>
        <source>Bank account information</source>
        <translation>Bankverbindung</translation>
    </message>
    <message>
        <source>title email Order notification</source>
        <translation>Bestellung</translation>
    </message>
    <message>
        <source>PRINT_FORM_MAIN_TITLE</source>
        <translation>Bestellschein</translation>
    </message>
    <message>
        <source>PRINT_FORM_PREFIXE_ORDER</source>
        <translation>Bestellnummer</translation>
    </message>
    <message>
        <source>PRINT_FORM_CARD_TITLE</source>
        <translation>Ihr Warenkorb</translation>
    </message>
    <message>
        <source>PRINT_FORM_LABEL_TYPE_PAYMENT</source>
        <translation>Zahlungsart</translation>
    </message>
    <message>
        <source>PRINT_FORM_MESSAGE_CHECK</source>
        <translation>Bitte drucken Sie diesen Bestellschein aus und senden Sie ihn uns zusammen mit Ihrem Scheck.</translation>
    </message>
    <message>
        <source>PRINT_FORM_MESSAGE_WIRE</source>
        <translation>Bitte überweisen Sie den Betrag auf das unten angegebene Konto und geben Sie dabei die Bestellnummer an.</translation>
    </message>
    <message>
        <source>PRINT_FORM_TYPE_WIRE</source>
        <translation>Überweisung</translation>
    </message>
    <message>
        <source>PRINT_FORM_TYPE_CHECK</source>
        <translation>Scheck</translation>
    </message>
    <message>
        <source>PRINT_FORM_TYPE_CUSTOM</source>
        <translation>Andere Zahlungsart</translation>
    </message>
    <message>
        <source>PRINT_FORM_LABEL_PRINT</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>PRINT_FORM_PAYPAL_CART_TITLE</source>
        <translation>PayPal-Warenkorb</translation>
    </message>
    <message>
        <source>PRINT_FORM_PROCESS_ORDER</source>
        <translation>Bestellung abschließen</translation>
    </message>
    <message>
        <source>PRINT_FORM_LABEL_CHECKOUT_WARNING</source>
        <translation>Ihre Bestellung ist erst nach Zahlungseingang abgeschlossen.</translation>
    </message>
    <message>
        <source>label_market_accept_terms</source>
        <translation>Ich akzeptiere die Allgemeinen Geschäftsbedingungen</translation>
    </message>
    <message>
        <source>form-label-firstname</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>form-label-lastname</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>form-label-company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>form-label-fiscal_code</source>
        <translation>Steuernummer</translation>
    </message>
    <message>
        <source>form-label-tva</source>
        <translation>USt-IdNr.</translation>
    </message>
    <message>
        <source>form-label-code_promo</source>
        <translation>Gutscheincode</translation>
    </message>
    <message>
        <source>form-label-country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>form-label-delivery</source>
        <translation>Lieferung</translation>
    </message>
    <message>
        <source>form-label-state</source>
        <translation>Bundesland / Region</translation>
    </message>
    <message>
        <source>form-label-zip</source>
        <translation>Postleitzahl</translation>
    </message>
    <message>
        <source>form-label-city</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>form-label-phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>form-label-mobile_phone</source>
        <translation>Mobiltelefon</translation>
    </message>
    <message>
        <source>form-label-fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>form-label-email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>form-label-comment</source>
        <translation>Anmerkung</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Shipping information</source>
        <translation>Lieferadresse</translation>
    </message>
    <message>
        <source>Billing information</source>
        <translation>Rechnungsadresse</translation>
    </message>
    <message>
        <source>Fill Deliver information below</source>
        <translation>Bitte geben Sie unten Ihre Lieferadresse an</translation>
    </message>
    <message>
        <source>Fill Billing information below</source>
        <translation>Bitte geben Sie unten Ihre Rechnungsadresse an</translation>
    </message>
    <message>
        <source>Billing adress is the same</source>
        <translation>Rechnungsadresse wie Lieferadresse</translation>
    </message>
    <message>
        <source>Billing adress is different</source>
        <translation>Abweichende Rechnungsadresse</translation>
    </message>
    <message>
        <source>Email have to be filled in order to the form works correctly</source>
        <translation>Die E-Mail-Adresse muss ausgefüllt sein, damit das Formular funktioniert</translation>
    </message>
    <message>
        <source>No comments in this blog!</source>
        <translation>Noch keine Kommentare in diesem Blog!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Zahlungspflichtig bestellen</translation>
    </message>
    <message>
        <source>All results</source>
        <translation>Alle Ergebnisse</translation>
    </message>
    <message>
        <source>Pages results</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Photos results</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Articles results</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>PrestaShop results</source>
        <translation>Produkte im Shop</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>Go to Paypal site</source>
        <translation>Weiter zu PayPal</translation>
    </message>
    <message>
        <source>You will be rediged to the paypal site to make the payment of your order %1 by clicking on the below button</source>
        <translation>Mit einem Klick auf die Schaltfläche unten werden Sie zu PayPal weitergeleitet, um Ihre Bestellung %1 zu bezahlen</translation>
    </message>
    <message>
        <source>Print your check order</source>
        <translation>Drucken Sie Ihre Bestellung für die Zahlung per Scheck aus</translation>
    </message>
    <message>
        <source>Print your order %1 and send us it with your check</source>
        <translation>Drucken Sie Ihre Bestellung %1 aus und senden Sie sie uns mit Ihrem Scheck</translation>
    </message>
    <message>
        <source>Inform us of your wire order</source>
        <translation>Überweisung mitteilen</translation>
    </message>
    <message>
        <source>inform us of your order by wire transfert by clicking on the below button,you will see also our bank account id</source>
        <translation>Teilen Sie uns Ihre per Überweisung bezahlte Bestellung über die Schaltfläche unten mit; dort sehen Sie auch unsere Bankverbindung</translation>
    </message>
    <message>
        <source>important:please indicate during wire transfert the order reference: %1</source>
        <translation>Wichtig: Bitte geben Sie bei der Überweisung die Bestellnummer %1 als Verwendungszweck an</translation>
    </message>
    <message>
        <source>Go to my card</source>
        <translation>Zum Warenkorb</translation>
    </message>
    <message>
        <source>My cart (%) article(s)</source>
        <translation>Warenkorb (%) Artikel</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Add to cart</source>
        <translation>In den Warenkorb</translation>
    </message>
    <message>
        <source>Continue Shopping</source>
        <translation>Weiter einkaufen</translation>
    </message>
    <message>
        <source>This kind of payment is unavailable
(Php is not supported by this host)</source>
        <translation>Diese Zahlungsart ist nicht verfügbar
(dieser Hoster unterstützt kein PHP)</translation>
    </message>
    <message>
        <source>More product info link</source>
        <translation>Mehr zu diesem Produkt</translation>
    </message>
    <message>
        <source>Checkout order</source>
        <translation>Zur Kasse</translation>
    </message>
    <message>
        <source>Please choose a country to deliver your order</source>
        <translation>Bitte wählen Sie das Lieferland Ihrer Bestellung</translation>
    </message>
    <message>
        <source>Terms of sell</source>
        <translation>Allgemeine Geschäftsbedingungen</translation>
    </message>
    <message>
        <source>Choose a type of payment</source>
        <translation>Bitte wählen Sie eine Zahlungsart</translation>
    </message>
    <message>
        <source>label_market_no_accept_terms</source>
        <translation>Bitte akzeptieren Sie die Allgemeinen Geschäftsbedingungen, um zu bestellen</translation>
    </message>
    <message>
        <source>Read terms</source>
        <translation>AGB lesen</translation>
    </message>
    <message>
        <source>label_market_type_payment_</source>
        <translation>Zahlung</translation>
    </message>
    <message>
        <source>label_market_type_payment_credit_card</source>
        <translation>Kreditkarte</translation>
    </message>
    <message>
        <source>label_market_type_payment_BVR</source>
        <translation>Einzahlungsschein (ESR)</translation>
    </message>
    <message>
        <source>label_market_type_payment_check</source>
        <translation>Scheck</translation>
    </message>
    <message>
        <source>label_market_type_payment_paypal</source>
        <translation>PayPal</translation>
    </message>
    <message>
        <source>label_market_type_payment_wire</source>
        <translation>Überweisung</translation>
    </message>
    <message>
        <source>label_market_type_payment_pagseguro</source>
        <translation>PagSeguro</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>No articles in Card !</source>
        <translation>Ihr Warenkorb ist leer</translation>
    </message>
    <message>
        <source>Remove card item</source>
        <translation>Aus dem Warenkorb entfernen</translation>
    </message>
    <message>
        <source>Cart article</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Sub total</source>
        <translation>Zwischensumme</translation>
    </message>
    <message>
        <source>Shipping amount</source>
        <translation>Versandkosten</translation>
    </message>
    <message>
        <source>Tax included</source>
        <translation>inkl. MwSt.</translation>
    </message>
    <message>
        <source>Extra Tax</source>
        <translation>MwSt.</translation>
    </message>
    <message>
        <source>You can insert special chars by right-clicking</source>
        <translation>Mit einem Rechtsklick können Sie Sonderzeichen einfügen</translation>
    </message>
    <message>
        <source>Insert Character</source>
        <translation>Zeichen einfügen</translation>
    </message>
    <message>
        <source>Page Under construction</source>
        <translation>Seite im Aufbau</translation>
    </message>
    <message>
        <source>TVA correction</source>
        <translation>MwSt.-Korrektur</translation>
    </message>
    <message>
        <source>Your browser can&apos;t support emarket features
Please use another recent browser</source>
        <translation>Ihr Browser unterstützt die Funktionen des Shops nicht.
Bitte verwenden Sie einen anderen, aktuellen Browser.</translation>
    </message>
    <message>
        <source>You can&apos;t use shopping card
Your browser doesnt accept cookies !</source>
        <translation>Sie können den Warenkorb nicht verwenden:
Ihr Browser akzeptiert keine Cookies.</translation>
    </message>
    <message>
        <source>Your cookie session is full,you can&apos;t add more market items</source>
        <translation>Ihr Warenkorb ist voll: Es können keine weiteren Artikel hinzugefügt werden</translation>
    </message>
    <message>
        <source>Emarket not available with this quillora version</source>
        <translation>Der Shop ist mit dieser Version von Quillora nicht verfügbar</translation>
    </message>
    <message>
        <source>Tooltip:Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Tooltip:Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Tooltip:Display comment</source>
        <translation>Kommentar anzeigen</translation>
    </message>
    <message>
        <source>Tooltip:Increase view</source>
        <translation>Größere Ansicht</translation>
    </message>
    <message>
        <source>Tooltip:Decrease view</source>
        <translation>Kleinere Ansicht</translation>
    </message>
    <message>
        <source>Tooltip:Prev page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Tooltip:Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Tooltip:Stop diapo</source>
        <translation>Diashow anhalten</translation>
    </message>
    <message>
        <source>Tooltip:Start diapo</source>
        <translation>Diashow starten</translation>
    </message>
    <message>
        <source>Tooltip:Back from fullpage</source>
        <translation>Vollbild beenden</translation>
    </message>
    <message>
        <source>Error:Server connexion</source>
        <translation>Fehler: Der Server ist nicht erreichbar</translation>
    </message>
    <message>
        <source>Success:Mail sended</source>
        <translation>Ihre Nachricht wurde gesendet</translation>
    </message>
    <message>
        <source>Error:No php on server</source>
        <translation>Fehler: Dieser Server führt kein PHP aus</translation>
    </message>
    <message>
        <source>Open image in your browser</source>
        <translation>Bild im Browser öffnen</translation>
    </message>
    <message>
        <source>Open url in your browser</source>
        <translation>Adresse im Browser öffnen</translation>
    </message>
    <message>
        <source>click_here_to_open_link_in_window</source>
        <translation>Hier klicken, um den Link in einem neuen Fenster zu öffnen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Keine Ergebnisse</translation>
    </message>
    <message>
        <source>Type words with more characters</source>
        <translation>Bitte geben Sie längere Wörter ein</translation>
    </message>
    <message>
        <source>Submit message</source>
        <translation>Nachricht senden</translation>
    </message>
    <message>
        <source>label_message(s)</source>
        <translation>Nachricht(en)</translation>
    </message>
    <message>
        <source>Send a message</source>
        <translation>Nachricht schreiben</translation>
    </message>
    <message>
        <source>Blog author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Blog url</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Blog comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Post message successfully</source>
        <translation>Ihre Nachricht wurde veröffentlicht</translation>
    </message>
    <message>
        <source>Operation not allowed in preview mode</source>
        <translation>Dieser Vorgang ist in der Vorschau nicht möglich</translation>
    </message>
    <message>
        <source>you have to configure SQL settings</source>
        <translation>Die Datenbankeinstellungen müssen konfiguriert werden</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Falsches Passwort: Die Seite bleibt gesperrt. Bitte geben Sie das Passwort erneut ein.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_REFUSED</source>
        <translation>Diese Bestellung wurde nicht angenommen: Die Artikel, Mengen oder Beträge stimmen nicht mit denen des Shops überein. Bitte kehren Sie zum Shop zurück und bestellen Sie erneut.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_NUMBER_USED</source>
        <translation>Diese Bestellnummer wurde bereits einer anderen Bestellung zugeteilt, daher wurde nichts gesendet. Bitte kehren Sie zum Shop zurück und bestellen Sie erneut.</translation>
    </message>
    <message>
        <source>Too many posts, try again later</source>
        <translation>Von Ihrer Verbindung wurde in kurzer Zeit zu viel gesendet: Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Too many wrong passwords, seconds</source>
        <translation>Zu viele falsche Passwörter: Bitte versuchen Sie es in %1 Sekunden erneut.</translation>
    </message>
    <message>
        <source>Too many wrong passwords, minutes</source>
        <translation>Zu viele falsche Passwörter: Bitte versuchen Sie es in %1 Minuten erneut.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_TOO_LARGE</source>
        <translation>Diese Bestellung wurde nicht angenommen: Der Shop nimmt höchstens %1 Stück eines Artikels und %2 Artikel pro Bestellung an. Bitte kehren Sie zum Shop zurück und bestellen Sie weniger.</translation>
    </message>
    <message>
        <source>Error:Field too long</source>
        <translation>Ein Feld enthält mehr Text, als dieses Formular annimmt: Bitte kürzen Sie ihn.</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Vorheriges Bild</translation>
    </message>
    <message>
        <source>Picture viewer</source>
        <translation>Bildbetrachter</translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation>Bild %1 von %2</translation>
    </message>
    <message>
        <source>Comments are closed on this site.</source>
        <translation>Die Kommentarfunktion ist auf dieser Website geschlossen.</translation>
    </message>
    <message>
        <source>Blog takes no more comments today</source>
        <translation>Dieser Blog nimmt heute keine weiteren Kommentare an. Bitte kommen Sie später wieder.</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>Nächstes Bild</translation>
    </message>
    <message>
        <source>This promotional code is not valid</source>
        <translation>Dieser Gutscheincode ist ungültig.</translation>
    </message>
    <message>
        <source>Your order has been sent</source>
        <translation>Ihre Bestellung wurde gesendet</translation>
    </message>
    <message>
        <source>Its order form opened in a new window: print it, or pay for it there.</source>
        <translation>Der Bestellschein wurde in einem neuen Fenster geöffnet: Drucken Sie ihn aus oder bezahlen Sie Ihre Bestellung dort.</translation>
    </message>
    <message>
        <source>Back to the form</source>
        <translation>Zurück zum Formular</translation>
    </message>
    <message>
        <source>Error:Field not valid text</source>
        <translation>Ein Feld enthält etwas anderes als Text: Bitte geben Sie es erneut ein.</translation>
    </message>
    <message>
        <source>Please fill in this field: %1</source>
        <translation>Bitte füllen Sie dieses Feld aus: %1</translation>
    </message>
    <message>
        <source>Please fill in every mandatory field.</source>
        <translation>Bitte füllen Sie alle Pflichtfelder aus.</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Wählen Sie Ihr Land</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Absenden</translation>
    </message>
    <message>
        <source>Site cannot take messages now</source>
        <translation>Diese Website kann zurzeit keine Nachrichten annehmen.</translation>
    </message>
    <message>
        <source>Site cannot take orders now</source>
        <translation>Diese Website kann zurzeit keine Bestellungen annehmen.</translation>
    </message>
    <message>
        <source>Site cannot take comments now</source>
        <translation>Diese Website kann zurzeit keine Kommentare annehmen.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_NOT_SENT</source>
        <translation>Diese Bestellung wurde nicht an den Shop gesendet.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_REPEATED</source>
        <translation>Diese Benachrichtigung wiederholt eine frühere Benachrichtigung derselben Bestellung.</translation>
    </message>
    <message>
        <source>Nothing to send</source>
        <translation>Es wurde nichts gesendet: Das Formular ist leer.</translation>
    </message>
    <message>
        <source>Invalid email</source>
        <translation>Diese E-Mail-Adresse ist ungültig.</translation>
    </message>
    <message>
        <source>No email</source>
        <translation>Dieses Formular hat keine Adresse, an die Nachrichten gesendet werden können.</translation>
    </message>
    <message>
        <source>Mail not sent</source>
        <translation>Die Nachricht konnte nicht gesendet werden. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Database error</source>
        <translation>Die Kommentare können im Moment weder gelesen noch gespeichert werden. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Invalid author</source>
        <translation>Bitte geben Sie Ihren Namen an: eine Zeile mit höchstens 100 Zeichen.</translation>
    </message>
    <message>
        <source>Invalid blog</source>
        <translation>Dieser Blog wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Invalid message</source>
        <translation>Bitte schreiben Sie eine Nachricht mit höchstens 4000 Zeichen.</translation>
    </message>
    <message>
        <source>Invalid url</source>
        <translation>Diese Webadresse ist ungültig: Sie beginnt mit http:// oder https://.</translation>
    </message>
    <message>
        <source>Unknown action</source>
        <translation>Diese Anfrage wird nicht verstanden.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_NOT_SHOWN</source>
        <translation>Diese Bestellung kann nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_NOT_MAILED</source>
        <translation>Der Shop konnte nicht per E-Mail über diese Bestellung informiert werden: Bitte drucken Sie diese Seite aus und senden Sie sie an den Shop.</translation>
    </message>
    <message>
        <source>PRINT_FORM_MAIL_PAYPAL</source>
        <translation>Um Ihre Bestellung %1 mit PayPal zu bezahlen, falls Sie es noch nicht getan haben, öffnen Sie diese Adresse:</translation>
    </message>
    <message>
        <source>New comment on the blog %1</source>
        <translation>Neuer Kommentar im Blog %1</translation>
    </message>
    <message>
        <source>Messages the site did not mail you</source>
        <translation>Nachrichten, die Ihnen die Website nicht geschickt hat</translation>
    </message>
    <message>
        <source>Between %1 and %2 (UTC), %3 more messages and comments came to the site than it mails you in an hour (%4, %5 of them from one network).</source>
        <translation>Zwischen %1 und %2 (UTC) sind %3 Nachrichten und Kommentare mehr eingegangen, als die Website Ihnen in einer Stunde schickt (%4, davon %5 aus einem Netz).</translation>
    </message>
    <message>
        <source>%1 messages of the site&apos;s forms that it did not mail you follow; the comments were kept without a mail: the blog&apos;s administration page shows them.</source>
        <translation>Es folgen die %1 Nachrichten der Formulare der Website, die sie Ihnen nicht gesendet hat; die Kommentare wurden ohne E-Mail gespeichert: Die Verwaltungsseite des Blogs zeigt sie.</translation>
    </message>
    <message>
        <source>%1 more messages could not be kept for you: each made room for a newer one, the oldest of the network that had sent the most. They came from %2.</source>
        <translation>%1 weitere Nachrichten konnten nicht für Sie gespeichert werden: Jede machte einer neueren Platz, die älteste des Netzes, das am meisten gesendet hatte. Sie kamen von %2.</translation>
    </message>
    <message>
        <source>Message of %1 (UTC), from the network %2</source>
        <translation>Nachricht vom %1 (UTC), aus dem Netz %2</translation>
    </message>
    <message>
        <source>%1 from other networks</source>
        <translation>%1 aus anderen Netzen</translation>
    </message>
    <message>
        <source>Add %1 to cart</source>
        <translation>%1 in den Warenkorb</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>ab %1</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Your browser does not support the audio tag.</source>
        <translation>Ihr Browser kann diesen Ton nicht abspielen.</translation>
    </message>
    <message>
        <source>Bad video parameter</source>
        <translation>Dieses Video kann nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Option %1</translation>
    </message>
    <message>
        <source>Adding to your cart</source>
        <translation>Wird in den Warenkorb gelegt…</translation>
    </message>
    <message>
        <source>Adding %1 to your cart</source>
        <translation>%1 wird in den Warenkorb gelegt…</translation>
    </message>
    <message>
        <source>Taking you to the page you asked for</source>
        <translation>Sie werden zur gewünschten Seite gebracht…</translation>
    </message>
    <message>
        <source>Waiting for the page to finish loading</source>
        <translation>Die Seite wird noch geladen…</translation>
    </message>
    <message>
        <source>Error:Shop not loaded</source>
        <translation>Der Shop konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Error:Album not loaded</source>
        <translation>Das Fotoalbum konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Error:Search not loaded</source>
        <translation>Die Suche konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Error:Checkout not loaded</source>
        <translation>Das Bestellformular konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>WebPagedata</name>
    <message>
        <source>ext-message:This page is protected
Please type your password</source>
        <translation>Diese Seite ist geschützt
Bitte geben Sie Ihr Passwort ein</translation>
    </message>
    <message>
        <source>ext-message:This page cannot be opened: the web server gives this site&apos;s scripts no place to keep logins and password tries, so no password is checked.
If this is your site, the log of its publication tells you what to do.</source>
        <translation>Diese Seite kann nicht geöffnet werden: Der Webserver gibt den Skripten dieser Website keinen Ort, an dem sie Anmeldungen und Passwortversuche speichern können, daher wird kein Passwort geprüft.
Wenn dies Ihre Website ist, erfahren Sie im Protokoll ihrer Veröffentlichung, was zu tun ist.</translation>
    </message>
    <message>
        <source>ext-message:This page cannot be opened: every place where this site&apos;s scripts may keep logins and password tries holds something that is not the web server&apos;s own, so no password is checked.
If this is your site, the log of its publication tells you what to do.</source>
        <translation>Diese Seite kann nicht geöffnet werden: Jeder Ort, an dem die Skripte dieser Website Anmeldungen und Passwortversuche speichern können, enthält etwas, das nicht dem Webserver selbst gehört, daher wird kein Passwort geprüft.
Wenn dies Ihre Website ist, erfahren Sie im Protokoll ihrer Veröffentlichung, was zu tun ist.</translation>
    </message>
    <message>
        <source>ext-message:This page cannot be opened at the moment: the web server cannot write where this site&apos;s scripts keep logins and password tries (its disk may be full), so no password is checked.
If this is your site, tell your host.</source>
        <translation>Diese Seite kann zurzeit nicht geöffnet werden: Der Webserver kann nicht dort schreiben, wo die Skripte dieser Website Anmeldungen und Passwortversuche speichern (vielleicht ist sein Datenträger voll), daher wird kein Passwort geprüft.
Wenn dies Ihre Website ist, wenden Sie sich an Ihren Hoster.</translation>
    </message>
    <message>
        <source>ext-message:This page cannot be opened: the web server cannot read this site&apos;s records key, the file .htZuPrivateKey.php, which names the place where its scripts keep logins and password tries, so no password is checked.
If this is your site: where the file is missing from the site&apos;s folder on the server, publish the site again; where it is there, give it mode 0644 (0640 only where its group is the web server&apos;s).</source>
        <translation>Diese Seite kann nicht geöffnet werden: Der Webserver kann den Datensatzschlüssel dieser Website, die Datei .htZuPrivateKey.php, nicht lesen, der den Ort benennt, an dem ihre Skripte Anmeldungen und Passwortversuche speichern, daher wird kein Passwort geprüft.
Wenn dies Ihre Website ist: Fehlt die Datei im Ordner der Website auf dem Server, veröffentlichen Sie die Website erneut; ist sie vorhanden, geben Sie ihr den Modus 0644 (0640 nur, wenn ihre Gruppe die des Webservers ist).</translation>
    </message>
    <message>
        <source>ext-message:Log out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>ext-message:Home page</source>
        <translation>Startseite</translation>
    </message>
</context>
</TS>
