<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<!-- The Italian texts of published pages: their messages, buttons and the protected pages' prompt. -->
<context>
    <name>WebCommonMessages</name>
    <message>
        <source>Pick up up in store</source>
        <translation>Ritiro in negozio</translation>
    </message>
    <message>
        <source>This site is probably in a frame,Display problems can occur with IE9 you have to enabled Force IE8 rendering in ZU4 website properties</source>
        <translation>Probabilmente questo sito è visualizzato all&apos;interno di un frame. Con Internet Explorer 9 possono verificarsi problemi di visualizzazione: attiva «Forza il rendering IE8» nelle proprietà del sito.</translation>
    </message>
    <message>
        <source>Open image link</source>
        <translation>Apri il link dell&apos;immagine</translation>
    </message>
    <message>
        <source>My cart</source>
        <translation>Il mio carrello</translation>
    </message>
    <message>
        <source>Delivering country</source>
        <translation>Paese di consegna</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Stock is limited to</source>
        <translation>Disponibilità limitata a</translation>
    </message>
    <message>
        <source>Restocking in progress</source>
        <translation>In riassortimento</translation>
    </message>
    <message>
        <source>In stock</source>
        <translation>Disponibile</translation>
    </message>
    <message>
        <source>Sold out</source>
        <translation>Esaurito</translation>
    </message>
    <message>
        <source>Clear cart</source>
        <translation>Svuota il carrello</translation>
    </message>
    <message>
        <source>You can clear your cart</source>
        <translation>Puoi svuotare il carrello</translation>
    </message>
    <message>
        <source>Go back to index</source>
        <translation>Torna alla pagina iniziale</translation>
    </message>
    <message>
        <source>Promotion</source>
        <translation>Sconto</translation>
    </message>
    <message>
        <source>You have been redirected to the payment page</source>
        <translation>Sei stato reindirizzato alla pagina di pagamento</translation>
    </message>
    <message>
        <source>Seller information</source>
        <translation>Dati del venditore</translation>
    </message>
    <message>
        <source>Bank account information</source>
        <translation>Coordinate bancarie</translation>
    </message>
    <message>
        <source>title email Order notification</source>
        <translation>Notifica d&apos;ordine</translation>
    </message>
    <message>
        <source>PRINT_FORM_MAIN_TITLE</source>
        <translation>Modulo d&apos;ordine</translation>
    </message>
    <message>
        <source>PRINT_FORM_PREFIXE_ORDER</source>
        <translation>Numero d&apos;ordine</translation>
    </message>
    <message>
        <source>PRINT_FORM_CARD_TITLE</source>
        <translation>Il tuo carrello</translation>
    </message>
    <message>
        <source>PRINT_FORM_LABEL_TYPE_PAYMENT</source>
        <translation>Metodo di pagamento</translation>
    </message>
    <message>
        <source>PRINT_FORM_MESSAGE_CHECK</source>
        <translation>Stampa questo modulo d&apos;ordine e inviacelo insieme al tuo assegno.</translation>
    </message>
    <message>
        <source>PRINT_FORM_MESSAGE_WIRE</source>
        <translation>Effettua il bonifico sul conto bancario indicato qui sotto, riportando il numero d&apos;ordine nella causale.</translation>
    </message>
    <message>
        <source>PRINT_FORM_TYPE_WIRE</source>
        <translation>Bonifico bancario</translation>
    </message>
    <message>
        <source>PRINT_FORM_TYPE_CHECK</source>
        <translation>Assegno</translation>
    </message>
    <message>
        <source>PRINT_FORM_TYPE_CUSTOM</source>
        <translation>Altro metodo di pagamento</translation>
    </message>
    <message>
        <source>PRINT_FORM_LABEL_PRINT</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>PRINT_FORM_PAYPAL_CART_TITLE</source>
        <translation>Carrello PayPal</translation>
    </message>
    <message>
        <source>PRINT_FORM_PROCESS_ORDER</source>
        <translation>Conferma l&apos;ordine</translation>
    </message>
    <message>
        <source>PRINT_FORM_LABEL_CHECKOUT_WARNING</source>
        <translation>Il tuo ordine sarà definitivo solo al ricevimento del pagamento.</translation>
    </message>
    <message>
        <source>label_market_accept_terms</source>
        <translation>Accetto le condizioni di vendita</translation>
    </message>
    <message>
        <source>form-label-firstname</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>form-label-lastname</source>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>form-label-company</source>
        <translation>Azienda</translation>
    </message>
    <message>
        <source>form-label-fiscal_code</source>
        <translation>Codice fiscale</translation>
    </message>
    <message>
        <source>form-label-tva</source>
        <translation>Partita IVA</translation>
    </message>
    <message>
        <source>form-label-code_promo</source>
        <translation>Codice promozionale</translation>
    </message>
    <message>
        <source>form-label-country</source>
        <translation>Paese</translation>
    </message>
    <message>
        <source>form-label-delivery</source>
        <translation>Consegna</translation>
    </message>
    <message>
        <source>form-label-state</source>
        <translation>Provincia / regione</translation>
    </message>
    <message>
        <source>form-label-zip</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>form-label-city</source>
        <translation>Città</translation>
    </message>
    <message>
        <source>form-label-phone</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>form-label-mobile_phone</source>
        <translation>Cellulare</translation>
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
        <translation>Note</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Shipping information</source>
        <translation>Dati di spedizione</translation>
    </message>
    <message>
        <source>Billing information</source>
        <translation>Dati di fatturazione</translation>
    </message>
    <message>
        <source>Fill Deliver information below</source>
        <translation>Inserisci qui sotto i dati di consegna</translation>
    </message>
    <message>
        <source>Fill Billing information below</source>
        <translation>Inserisci qui sotto i dati di fatturazione</translation>
    </message>
    <message>
        <source>Billing adress is the same</source>
        <translation>L&apos;indirizzo di fatturazione è lo stesso</translation>
    </message>
    <message>
        <source>Billing adress is different</source>
        <translation>L&apos;indirizzo di fatturazione è diverso</translation>
    </message>
    <message>
        <source>Email have to be filled in order to the form works correctly</source>
        <translation>Per usare il modulo devi inserire l&apos;indirizzo e-mail</translation>
    </message>
    <message>
        <source>No comments in this blog!</source>
        <translation>Ancora nessun commento in questo blog!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordina</translation>
    </message>
    <message>
        <source>All results</source>
        <translation>Tutti i risultati</translation>
    </message>
    <message>
        <source>Pages results</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>Photos results</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Articles results</source>
        <translation>Articoli</translation>
    </message>
    <message>
        <source>PrestaShop results</source>
        <translation>Prodotti del negozio</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Nessuna immagine</translation>
    </message>
    <message>
        <source>Go to Paypal site</source>
        <translation>Vai a PayPal</translation>
    </message>
    <message>
        <source>You will be rediged to the paypal site to make the payment of your order %1 by clicking on the below button</source>
        <translation>Facendo clic sul pulsante qui sotto verrai reindirizzato a PayPal per pagare l&apos;ordine %1</translation>
    </message>
    <message>
        <source>Print your check order</source>
        <translation>Stampa l&apos;ordine per pagare con assegno</translation>
    </message>
    <message>
        <source>Print your order %1 and send us it with your check</source>
        <translation>Stampa l&apos;ordine %1 e inviacelo insieme all&apos;assegno</translation>
    </message>
    <message>
        <source>Inform us of your wire order</source>
        <translation>Comunicaci il tuo bonifico</translation>
    </message>
    <message>
        <source>inform us of your order by wire transfert by clicking on the below button,you will see also our bank account id</source>
        <translation>Comunicaci il tuo ordine pagato con bonifico facendo clic sul pulsante qui sotto; vedrai anche le nostre coordinate bancarie</translation>
    </message>
    <message>
        <source>important:please indicate during wire transfert the order reference: %1</source>
        <translation>Importante: indica il riferimento d&apos;ordine %1 nella causale del bonifico</translation>
    </message>
    <message>
        <source>Go to my card</source>
        <translation>Vai al carrello</translation>
    </message>
    <message>
        <source>My cart (%) article(s)</source>
        <translation>Il mio carrello (%) articolo/i</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>Add to cart</source>
        <translation>Aggiungi al carrello</translation>
    </message>
    <message>
        <source>Continue Shopping</source>
        <translation>Continua gli acquisti</translation>
    </message>
    <message>
        <source>This kind of payment is unavailable
(Php is not supported by this host)</source>
        <translation>Questo metodo di pagamento non è disponibile
(questo hosting non supporta PHP)</translation>
    </message>
    <message>
        <source>More product info link</source>
        <translation>Maggiori informazioni su questo prodotto</translation>
    </message>
    <message>
        <source>Checkout order</source>
        <translation>Procedi all&apos;ordine</translation>
    </message>
    <message>
        <source>Please choose a country to deliver your order</source>
        <translation>Scegli il paese di consegna dell&apos;ordine</translation>
    </message>
    <message>
        <source>Terms of sell</source>
        <translation>Condizioni di vendita</translation>
    </message>
    <message>
        <source>Choose a type of payment</source>
        <translation>Scegli un metodo di pagamento</translation>
    </message>
    <message>
        <source>label_market_no_accept_terms</source>
        <translation>Accetta le condizioni di vendita per ordinare</translation>
    </message>
    <message>
        <source>Read terms</source>
        <translation>Leggi le condizioni</translation>
    </message>
    <message>
        <source>label_market_type_payment_</source>
        <translation>Pagamento</translation>
    </message>
    <message>
        <source>label_market_type_payment_credit_card</source>
        <translation>Carta di credito</translation>
    </message>
    <message>
        <source>label_market_type_payment_BVR</source>
        <translation>Polizza di versamento (PVR)</translation>
    </message>
    <message>
        <source>label_market_type_payment_check</source>
        <translation>Assegno</translation>
    </message>
    <message>
        <source>label_market_type_payment_paypal</source>
        <translation>PayPal</translation>
    </message>
    <message>
        <source>label_market_type_payment_wire</source>
        <translation>Bonifico bancario</translation>
    </message>
    <message>
        <source>label_market_type_payment_pagseguro</source>
        <translation>PagSeguro</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prezzo</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>No articles in Card !</source>
        <translation>Il carrello è vuoto</translation>
    </message>
    <message>
        <source>Remove card item</source>
        <translation>Rimuovi dal carrello</translation>
    </message>
    <message>
        <source>Cart article</source>
        <translation>Articolo</translation>
    </message>
    <message>
        <source>Sub total</source>
        <translation>Subtotale</translation>
    </message>
    <message>
        <source>Shipping amount</source>
        <translation>Spese di spedizione</translation>
    </message>
    <message>
        <source>Tax included</source>
        <translation>IVA inclusa</translation>
    </message>
    <message>
        <source>Extra Tax</source>
        <translation>IVA</translation>
    </message>
    <message>
        <source>You can insert special chars by right-clicking</source>
        <translation>Puoi inserire caratteri speciali facendo clic con il tasto destro</translation>
    </message>
    <message>
        <source>Insert Character</source>
        <translation>Inserisci carattere</translation>
    </message>
    <message>
        <source>Page Under construction</source>
        <translation>Pagina in costruzione</translation>
    </message>
    <message>
        <source>TVA correction</source>
        <translation>Rettifica IVA</translation>
    </message>
    <message>
        <source>Your browser can&apos;t support emarket features
Please use another recent browser</source>
        <translation>Il tuo browser non supporta le funzioni del negozio.
Usa un altro browser più recente.</translation>
    </message>
    <message>
        <source>You can&apos;t use shopping card
Your browser doesnt accept cookies !</source>
        <translation>Non puoi usare il carrello:
il tuo browser non accetta i cookie.</translation>
    </message>
    <message>
        <source>Your cookie session is full,you can&apos;t add more market items</source>
        <translation>Il carrello è pieno: non è possibile aggiungere altri articoli</translation>
    </message>
    <message>
        <source>Emarket not available with this quillora version</source>
        <translation>Il negozio non è disponibile con questa versione di Quillora</translation>
    </message>
    <message>
        <source>Tooltip:Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Tooltip:Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Tooltip:Display comment</source>
        <translation>Mostra il commento</translation>
    </message>
    <message>
        <source>Tooltip:Increase view</source>
        <translation>Vista più grande</translation>
    </message>
    <message>
        <source>Tooltip:Decrease view</source>
        <translation>Vista più piccola</translation>
    </message>
    <message>
        <source>Tooltip:Prev page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Tooltip:Next page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>Tooltip:Stop diapo</source>
        <translation>Interrompi la presentazione</translation>
    </message>
    <message>
        <source>Tooltip:Start diapo</source>
        <translation>Avvia la presentazione</translation>
    </message>
    <message>
        <source>Tooltip:Back from fullpage</source>
        <translation>Esci dallo schermo intero</translation>
    </message>
    <message>
        <source>Error:Server connexion</source>
        <translation>Errore: il server non è raggiungibile</translation>
    </message>
    <message>
        <source>Success:Mail sended</source>
        <translation>Il tuo messaggio è stato inviato</translation>
    </message>
    <message>
        <source>Error:No php on server</source>
        <translation>Errore: questo server non esegue PHP</translation>
    </message>
    <message>
        <source>Open image in your browser</source>
        <translation>Apri l&apos;immagine nel browser</translation>
    </message>
    <message>
        <source>Open url in your browser</source>
        <translation>Apri l&apos;indirizzo nel browser</translation>
    </message>
    <message>
        <source>click_here_to_open_link_in_window</source>
        <translation>Fai clic qui per aprire il link in una nuova finestra</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Risultati della ricerca</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Nessun risultato</translation>
    </message>
    <message>
        <source>Type words with more characters</source>
        <translation>Digita parole più lunghe</translation>
    </message>
    <message>
        <source>Submit message</source>
        <translation>Invia il messaggio</translation>
    </message>
    <message>
        <source>label_message(s)</source>
        <translation>messaggio/i</translation>
    </message>
    <message>
        <source>Send a message</source>
        <translation>Scrivi un messaggio</translation>
    </message>
    <message>
        <source>Blog author</source>
        <translation>Autore</translation>
    </message>
    <message>
        <source>Blog url</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Blog comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Post message successfully</source>
        <translation>Il tuo messaggio è stato pubblicato</translation>
    </message>
    <message>
        <source>Operation not allowed in preview mode</source>
        <translation>Questa operazione non è consentita nell&apos;anteprima</translation>
    </message>
    <message>
        <source>you have to configure SQL settings</source>
        <translation>È necessario configurare le impostazioni del database</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Password errata: la pagina resta chiusa. Inserisci di nuovo la password.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_REFUSED</source>
        <translation>Questo ordine non è stato accettato: articoli, quantità o importi non corrispondono a quelli del negozio. Torna al negozio e ripeti l&apos;ordine.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_NUMBER_USED</source>
        <translation>Questo numero d&apos;ordine è già stato assegnato a un altro ordine, quindi non è stato inviato nulla. Torna al negozio e ripeti l&apos;ordine.</translation>
    </message>
    <message>
        <source>Too many posts, try again later</source>
        <translation>Dalla tua connessione sono stati inviati troppi dati in poco tempo: riprova più tardi.</translation>
    </message>
    <message>
        <source>Too many wrong passwords, seconds</source>
        <translation>Troppe password errate: riprova tra %1 secondi.</translation>
    </message>
    <message>
        <source>Too many wrong passwords, minutes</source>
        <translation>Troppe password errate: riprova tra %1 minuti.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_TOO_LARGE</source>
        <translation>Questo ordine non è stato accettato: il negozio accetta al massimo %1 pezzi dello stesso articolo e %2 articoli per ordine. Torna al negozio e ordina di meno.</translation>
    </message>
    <message>
        <source>Error:Field too long</source>
        <translation>Un campo contiene più testo di quanto il modulo accetti: accorcialo.</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Immagine precedente</translation>
    </message>
    <message>
        <source>Picture viewer</source>
        <translation>Visualizzatore di immagini</translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation>Immagine %1 di %2</translation>
    </message>
    <message>
        <source>Comments are closed on this site.</source>
        <translation>I commenti sono chiusi su questo sito.</translation>
    </message>
    <message>
        <source>Blog takes no more comments today</source>
        <translation>Questo blog non accetta altri commenti per oggi. Torni più tardi, per favore.</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>Immagine successiva</translation>
    </message>
    <message>
        <source>This promotional code is not valid</source>
        <translation>Questo codice promozionale non è valido.</translation>
    </message>
    <message>
        <source>Your order has been sent</source>
        <translation>Il tuo ordine è stato inviato</translation>
    </message>
    <message>
        <source>Its order form opened in a new window: print it, or pay for it there.</source>
        <translation>Il modulo d&apos;ordine si è aperto in una nuova finestra: stampalo o paga l&apos;ordine da lì.</translation>
    </message>
    <message>
        <source>Back to the form</source>
        <translation>Torna al modulo</translation>
    </message>
    <message>
        <source>Error:Field not valid text</source>
        <translation>Un campo contiene qualcosa che non è testo: riscrivilo.</translation>
    </message>
    <message>
        <source>Please fill in this field: %1</source>
        <translation>Compila questo campo: %1</translation>
    </message>
    <message>
        <source>Please fill in every mandatory field.</source>
        <translation>Compila tutti i campi obbligatori.</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Scegli il tuo paese</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Site cannot take messages now</source>
        <translation>Al momento questo sito non può ricevere messaggi.</translation>
    </message>
    <message>
        <source>Site cannot take orders now</source>
        <translation>Al momento questo sito non può ricevere ordini.</translation>
    </message>
    <message>
        <source>Site cannot take comments now</source>
        <translation>Al momento questo sito non può ricevere commenti.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_NOT_SENT</source>
        <translation>Questo ordine non è stato inviato al negozio.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_REPEATED</source>
        <translation>Questa notifica ripete una notifica precedente dello stesso ordine.</translation>
    </message>
    <message>
        <source>Nothing to send</source>
        <translation>Non è stato inviato nulla: il modulo è vuoto.</translation>
    </message>
    <message>
        <source>Invalid email</source>
        <translation>Questo indirizzo e-mail non è valido.</translation>
    </message>
    <message>
        <source>No email</source>
        <translation>Questo modulo non ha un indirizzo a cui inviare i messaggi.</translation>
    </message>
    <message>
        <source>Mail not sent</source>
        <translation>Non è stato possibile inviare il messaggio. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Database error</source>
        <translation>Al momento i commenti non possono essere letti né salvati. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Invalid author</source>
        <translation>Indica il tuo nome: una riga di al massimo 100 caratteri.</translation>
    </message>
    <message>
        <source>Invalid blog</source>
        <translation>Questo blog non è stato trovato.</translation>
    </message>
    <message>
        <source>Invalid message</source>
        <translation>Scrivi un messaggio di al massimo 4000 caratteri.</translation>
    </message>
    <message>
        <source>Invalid url</source>
        <translation>Questo indirizzo web non è valido: inizia con http:// o https://.</translation>
    </message>
    <message>
        <source>Unknown action</source>
        <translation>Questa richiesta non è riconosciuta.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_NOT_SHOWN</source>
        <translation>Questo ordine non può essere mostrato.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_NOT_MAILED</source>
        <translation>Non è stato possibile avvisare il negozio di questo ordine per e-mail: stampa questa pagina e inviala al negozio.</translation>
    </message>
    <message>
        <source>PRINT_FORM_MAIL_PAYPAL</source>
        <translation>Per pagare il tuo ordine %1 con PayPal, se non l’hai ancora fatto, apri questo indirizzo:</translation>
    </message>
    <message>
        <source>New comment on the blog %1</source>
        <translation>Nuovo commento sul blog %1</translation>
    </message>
    <message>
        <source>Messages the site did not mail you</source>
        <translation>Messaggi che il sito non ti ha inviato</translation>
    </message>
    <message>
        <source>Between %1 and %2 (UTC), %3 more messages and comments came to the site than it mails you in an hour (%4, %5 of them from one network).</source>
        <translation>Tra %1 e %2 (UTC) sono arrivati al sito %3 messaggi e commenti in più di quelli che ti invia in un&apos;ora (%4, di cui %5 da una stessa rete).</translation>
    </message>
    <message>
        <source>%1 messages of the site&apos;s forms that it did not mail you follow; the comments were kept without a mail: the blog&apos;s administration page shows them.</source>
        <translation>Seguono i %1 messaggi dei moduli del sito che non le ha inviato; i commenti sono stati conservati senza e-mail: la pagina di amministrazione del blog li mostra.</translation>
    </message>
    <message>
        <source>%1 more messages could not be kept for you: each made room for a newer one, the oldest of the network that had sent the most. They came from %2.</source>
        <translation>Altri %1 messaggi non hanno potuto essere conservati per lei: ognuno ha fatto posto a uno più recente, il più vecchio della rete che ne aveva inviati di più. Provenivano da %2.</translation>
    </message>
    <message>
        <source>Message of %1 (UTC), from the network %2</source>
        <translation>Messaggio del %1 (UTC), dalla rete %2</translation>
    </message>
    <message>
        <source>%1 from other networks</source>
        <translation>%1 da altre reti</translation>
    </message>
    <message>
        <source>Add %1 to cart</source>
        <translation>Aggiungi %1 al carrello</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>da %1</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Your browser does not support the audio tag.</source>
        <translation>Il browser non può riprodurre questo suono.</translation>
    </message>
    <message>
        <source>Bad video parameter</source>
        <translation>Questo video non può essere mostrato.</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Opzione %1</translation>
    </message>
    <message>
        <source>Adding to your cart</source>
        <translation>Aggiunta al carrello…</translation>
    </message>
    <message>
        <source>Adding %1 to your cart</source>
        <translation>Aggiunta di %1 al carrello…</translation>
    </message>
    <message>
        <source>Taking you to the page you asked for</source>
        <translation>Apertura della pagina richiesta…</translation>
    </message>
    <message>
        <source>Waiting for the page to finish loading</source>
        <translation>In attesa che la pagina finisca di caricarsi…</translation>
    </message>
    <message>
        <source>Error:Shop not loaded</source>
        <translation>Impossibile caricare il negozio.</translation>
    </message>
    <message>
        <source>Error:Album not loaded</source>
        <translation>Impossibile caricare l&apos;album fotografico.</translation>
    </message>
    <message>
        <source>Error:Search not loaded</source>
        <translation>Impossibile caricare la ricerca.</translation>
    </message>
    <message>
        <source>Error:Checkout not loaded</source>
        <translation>Impossibile caricare il modulo d&apos;ordine.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>WebPagedata</name>
    <message>
        <source>ext-message:This page is protected
Please type your password</source>
        <translation>Questa pagina è protetta
Inserisci la password</translation>
    </message>
    <message>
        <source>ext-message:This page cannot be opened: the web server gives this site&apos;s scripts no place to keep logins and password tries, so no password is checked.
If this is your site, the log of its publication tells you what to do.</source>
        <translation>Questa pagina non può essere aperta: il server web non offre agli script di questo sito alcun posto dove conservare gli accessi e i tentativi di password, quindi nessuna password viene verificata.
Se il sito è tuo, il registro della sua pubblicazione ti dice cosa fare.</translation>
    </message>
    <message>
        <source>ext-message:This page cannot be opened: every place where this site&apos;s scripts may keep logins and password tries holds something that is not the web server&apos;s own, so no password is checked.
If this is your site, the log of its publication tells you what to do.</source>
        <translation>Questa pagina non può essere aperta: ogni posto in cui gli script di questo sito possono conservare gli accessi e i tentativi di password contiene qualcosa che non è del server web stesso, quindi nessuna password viene verificata.
Se il sito è tuo, il registro della sua pubblicazione ti dice cosa fare.</translation>
    </message>
    <message>
        <source>ext-message:This page cannot be opened at the moment: the web server cannot write where this site&apos;s scripts keep logins and password tries (its disk may be full), so no password is checked.
If this is your site, tell your host.</source>
        <translation>Al momento questa pagina non può essere aperta: il server web non riesce a scrivere dove gli script di questo sito conservano gli accessi e i tentativi di password (forse il suo disco è pieno), quindi nessuna password viene verificata.
Se il sito è tuo, avvisa il tuo provider di hosting.</translation>
    </message>
    <message>
        <source>ext-message:This page cannot be opened: the web server cannot read this site&apos;s records key, the file .htZuPrivateKey.php, which names the place where its scripts keep logins and password tries, so no password is checked.
If this is your site: where the file is missing from the site&apos;s folder on the server, publish the site again; where it is there, give it mode 0644 (0640 only where its group is the web server&apos;s).</source>
        <translation>Questa pagina non può essere aperta: il server web non riesce a leggere la chiave dei dati di questo sito, il file .htZuPrivateKey.php, che nomina il posto dove i suoi script conservano gli accessi e i tentativi di password, quindi nessuna password viene verificata.
Se il sito è tuo: se il file manca dalla cartella del sito sul server, pubblica di nuovo il sito; se c&apos;è, dagli il modo 0644 (0640 solo se il suo gruppo è quello del server web).</translation>
    </message>
    <message>
        <source>ext-message:Log out</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>ext-message:Home page</source>
        <translation>Pagina iniziale</translation>
    </message>
</context>
</TS>
