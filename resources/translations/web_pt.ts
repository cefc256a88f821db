<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<!-- The European Portuguese texts of published pages: their messages, buttons and the protected pages' prompt. -->
<context>
    <name>WebCommonMessages</name>
    <message>
        <source>Pick up up in store</source>
        <translation>Levantamento na loja</translation>
    </message>
    <message>
        <source>This site is probably in a frame,Display problems can occur with IE9 you have to enabled Force IE8 rendering in ZU4 website properties</source>
        <translation>Este site está provavelmente a ser apresentado dentro de uma moldura. No Internet Explorer 9 podem surgir problemas de apresentação: ative «Forçar a apresentação IE8» nas propriedades do site.</translation>
    </message>
    <message>
        <source>Open image link</source>
        <translation>Abrir a ligação da imagem</translation>
    </message>
    <message>
        <source>My cart</source>
        <translation>O meu carrinho</translation>
    </message>
    <message>
        <source>Delivering country</source>
        <translation>País de entrega</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Stock is limited to</source>
        <translation>Stock limitado a</translation>
    </message>
    <message>
        <source>Restocking in progress</source>
        <translation>Em reposição</translation>
    </message>
    <message>
        <source>In stock</source>
        <translation>Em stock</translation>
    </message>
    <message>
        <source>Sold out</source>
        <translation>Esgotado</translation>
    </message>
    <message>
        <source>Clear cart</source>
        <translation>Esvaziar o carrinho</translation>
    </message>
    <message>
        <source>You can clear your cart</source>
        <translation>Pode esvaziar o seu carrinho</translation>
    </message>
    <message>
        <source>Go back to index</source>
        <translation>Voltar à página inicial</translation>
    </message>
    <message>
        <source>Promotion</source>
        <translation>Desconto</translation>
    </message>
    <message>
        <source>You have been redirected to the payment page</source>
        <translation>Foi redirecionado para a página de pagamento</translation>
    </message>
    <message>
        <source>Seller information</source>
        <translation>Dados do vendedor</translation>
    </message>
    <message>
        <source>Bank account information</source>
        <translation>Dados bancários</translation>
    </message>
    <message>
        <source>title email Order notification</source>
        <translation>Notificação de encomenda</translation>
    </message>
    <message>
        <source>PRINT_FORM_MAIN_TITLE</source>
        <translation>Nota de encomenda</translation>
    </message>
    <message>
        <source>PRINT_FORM_PREFIXE_ORDER</source>
        <translation>Número da encomenda</translation>
    </message>
    <message>
        <source>PRINT_FORM_CARD_TITLE</source>
        <translation>O seu carrinho</translation>
    </message>
    <message>
        <source>PRINT_FORM_LABEL_TYPE_PAYMENT</source>
        <translation>Método de pagamento</translation>
    </message>
    <message>
        <source>PRINT_FORM_MESSAGE_CHECK</source>
        <translation>Imprima esta nota de encomenda e envie-a juntamente com o seu cheque.</translation>
    </message>
    <message>
        <source>PRINT_FORM_MESSAGE_WIRE</source>
        <translation>Faça a transferência para a conta bancária indicada abaixo, mencionando o número da encomenda.</translation>
    </message>
    <message>
        <source>PRINT_FORM_TYPE_WIRE</source>
        <translation>Transferência bancária</translation>
    </message>
    <message>
        <source>PRINT_FORM_TYPE_CHECK</source>
        <translation>Cheque</translation>
    </message>
    <message>
        <source>PRINT_FORM_TYPE_CUSTOM</source>
        <translation>Outro método de pagamento</translation>
    </message>
    <message>
        <source>PRINT_FORM_LABEL_PRINT</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>PRINT_FORM_PAYPAL_CART_TITLE</source>
        <translation>Carrinho PayPal</translation>
    </message>
    <message>
        <source>PRINT_FORM_PROCESS_ORDER</source>
        <translation>Confirmar a encomenda</translation>
    </message>
    <message>
        <source>PRINT_FORM_LABEL_CHECKOUT_WARNING</source>
        <translation>A sua encomenda só fica concluída após a receção do pagamento.</translation>
    </message>
    <message>
        <source>label_market_accept_terms</source>
        <translation>Aceito as condições de venda</translation>
    </message>
    <message>
        <source>form-label-firstname</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>form-label-lastname</source>
        <translation>Apelido</translation>
    </message>
    <message>
        <source>form-label-company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>form-label-fiscal_code</source>
        <translation>NIF</translation>
    </message>
    <message>
        <source>form-label-tva</source>
        <translation>Número de IVA</translation>
    </message>
    <message>
        <source>form-label-code_promo</source>
        <translation>Código promocional</translation>
    </message>
    <message>
        <source>form-label-country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>form-label-delivery</source>
        <translation>Entrega</translation>
    </message>
    <message>
        <source>form-label-state</source>
        <translation>Distrito / região</translation>
    </message>
    <message>
        <source>form-label-zip</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>form-label-city</source>
        <translation>Localidade</translation>
    </message>
    <message>
        <source>form-label-phone</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>form-label-mobile_phone</source>
        <translation>Telemóvel</translation>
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
        <translation>Observações</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Morada</translation>
    </message>
    <message>
        <source>Shipping information</source>
        <translation>Dados de envio</translation>
    </message>
    <message>
        <source>Billing information</source>
        <translation>Dados de faturação</translation>
    </message>
    <message>
        <source>Fill Deliver information below</source>
        <translation>Indique abaixo os dados de entrega</translation>
    </message>
    <message>
        <source>Fill Billing information below</source>
        <translation>Indique abaixo os dados de faturação</translation>
    </message>
    <message>
        <source>Billing adress is the same</source>
        <translation>A morada de faturação é a mesma</translation>
    </message>
    <message>
        <source>Billing adress is different</source>
        <translation>A morada de faturação é diferente</translation>
    </message>
    <message>
        <source>Email have to be filled in order to the form works correctly</source>
        <translation>O endereço de e-mail tem de ser preenchido para o formulário funcionar</translation>
    </message>
    <message>
        <source>No comments in this blog!</source>
        <translation>Ainda não há comentários neste blog!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Encomendar</translation>
    </message>
    <message>
        <source>All results</source>
        <translation>Todos os resultados</translation>
    </message>
    <message>
        <source>Pages results</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Photos results</source>
        <translation>Fotografias</translation>
    </message>
    <message>
        <source>Articles results</source>
        <translation>Artigos</translation>
    </message>
    <message>
        <source>PrestaShop results</source>
        <translation>Produtos da loja</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Sem imagem</translation>
    </message>
    <message>
        <source>Go to Paypal site</source>
        <translation>Ir para o PayPal</translation>
    </message>
    <message>
        <source>You will be rediged to the paypal site to make the payment of your order %1 by clicking on the below button</source>
        <translation>Ao clicar no botão abaixo, será redirecionado para o PayPal para pagar a sua encomenda %1</translation>
    </message>
    <message>
        <source>Print your check order</source>
        <translation>Imprima a sua encomenda para pagar por cheque</translation>
    </message>
    <message>
        <source>Print your order %1 and send us it with your check</source>
        <translation>Imprima a sua encomenda %1 e envie-a juntamente com o seu cheque</translation>
    </message>
    <message>
        <source>Inform us of your wire order</source>
        <translation>Informe-nos da sua transferência</translation>
    </message>
    <message>
        <source>inform us of your order by wire transfert by clicking on the below button,you will see also our bank account id</source>
        <translation>Informe-nos da sua encomenda paga por transferência clicando no botão abaixo; verá também os nossos dados bancários</translation>
    </message>
    <message>
        <source>important:please indicate during wire transfert the order reference: %1</source>
        <translation>Importante: indique a referência da encomenda %1 no descritivo da transferência</translation>
    </message>
    <message>
        <source>Go to my card</source>
        <translation>Ver o meu carrinho</translation>
    </message>
    <message>
        <source>My cart (%) article(s)</source>
        <translation>O meu carrinho (%) artigo(s)</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponível</translation>
    </message>
    <message>
        <source>Add to cart</source>
        <translation>Adicionar ao carrinho</translation>
    </message>
    <message>
        <source>Continue Shopping</source>
        <translation>Continuar a comprar</translation>
    </message>
    <message>
        <source>This kind of payment is unavailable
(Php is not supported by this host)</source>
        <translation>Este método de pagamento não está disponível
(este alojamento não suporta PHP)</translation>
    </message>
    <message>
        <source>More product info link</source>
        <translation>Mais informações sobre este produto</translation>
    </message>
    <message>
        <source>Checkout order</source>
        <translation>Finalizar encomenda</translation>
    </message>
    <message>
        <source>Please choose a country to deliver your order</source>
        <translation>Escolha o país de entrega da sua encomenda</translation>
    </message>
    <message>
        <source>Terms of sell</source>
        <translation>Condições de venda</translation>
    </message>
    <message>
        <source>Choose a type of payment</source>
        <translation>Escolha um método de pagamento</translation>
    </message>
    <message>
        <source>label_market_no_accept_terms</source>
        <translation>Aceite as condições de venda para encomendar</translation>
    </message>
    <message>
        <source>Read terms</source>
        <translation>Ler as condições</translation>
    </message>
    <message>
        <source>label_market_type_payment_</source>
        <translation>Pagamento</translation>
    </message>
    <message>
        <source>label_market_type_payment_credit_card</source>
        <translation>Cartão de crédito</translation>
    </message>
    <message>
        <source>label_market_type_payment_BVR</source>
        <translation>Boletim de pagamento (BVR)</translation>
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
        <translation>Transferência bancária</translation>
    </message>
    <message>
        <source>label_market_type_payment_pagseguro</source>
        <translation>PagSeguro</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preço</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>No articles in Card !</source>
        <translation>O seu carrinho está vazio</translation>
    </message>
    <message>
        <source>Remove card item</source>
        <translation>Remover do carrinho</translation>
    </message>
    <message>
        <source>Cart article</source>
        <translation>Artigo</translation>
    </message>
    <message>
        <source>Sub total</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Shipping amount</source>
        <translation>Portes de envio</translation>
    </message>
    <message>
        <source>Tax included</source>
        <translation>IVA incluído</translation>
    </message>
    <message>
        <source>Extra Tax</source>
        <translation>IVA</translation>
    </message>
    <message>
        <source>You can insert special chars by right-clicking</source>
        <translation>Pode inserir caracteres especiais clicando com o botão direito do rato</translation>
    </message>
    <message>
        <source>Insert Character</source>
        <translation>Inserir carácter</translation>
    </message>
    <message>
        <source>Page Under construction</source>
        <translation>Página em construção</translation>
    </message>
    <message>
        <source>TVA correction</source>
        <translation>Ajuste de IVA</translation>
    </message>
    <message>
        <source>Your browser can&apos;t support emarket features
Please use another recent browser</source>
        <translation>O seu navegador não suporta as funcionalidades da loja.
Utilize outro navegador mais recente.</translation>
    </message>
    <message>
        <source>You can&apos;t use shopping card
Your browser doesnt accept cookies !</source>
        <translation>Não pode utilizar o carrinho:
o seu navegador não aceita cookies.</translation>
    </message>
    <message>
        <source>Your cookie session is full,you can&apos;t add more market items</source>
        <translation>O seu carrinho está cheio: não é possível adicionar mais artigos</translation>
    </message>
    <message>
        <source>Emarket not available with this quillora version</source>
        <translation>A loja não está disponível nesta versão do Quillora</translation>
    </message>
    <message>
        <source>Tooltip:Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Tooltip:Zoom out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Tooltip:Display comment</source>
        <translation>Mostrar o comentário</translation>
    </message>
    <message>
        <source>Tooltip:Increase view</source>
        <translation>Vista maior</translation>
    </message>
    <message>
        <source>Tooltip:Decrease view</source>
        <translation>Vista mais pequena</translation>
    </message>
    <message>
        <source>Tooltip:Prev page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Tooltip:Next page</source>
        <translation>Página seguinte</translation>
    </message>
    <message>
        <source>Tooltip:Stop diapo</source>
        <translation>Parar a apresentação</translation>
    </message>
    <message>
        <source>Tooltip:Start diapo</source>
        <translation>Iniciar a apresentação</translation>
    </message>
    <message>
        <source>Tooltip:Back from fullpage</source>
        <translation>Sair do ecrã inteiro</translation>
    </message>
    <message>
        <source>Error:Server connexion</source>
        <translation>Erro: não é possível contactar o servidor</translation>
    </message>
    <message>
        <source>Success:Mail sended</source>
        <translation>A sua mensagem foi enviada</translation>
    </message>
    <message>
        <source>Error:No php on server</source>
        <translation>Erro: este servidor não executa PHP</translation>
    </message>
    <message>
        <source>Open image in your browser</source>
        <translation>Abrir a imagem no navegador</translation>
    </message>
    <message>
        <source>Open url in your browser</source>
        <translation>Abrir o endereço no navegador</translation>
    </message>
    <message>
        <source>click_here_to_open_link_in_window</source>
        <translation>Clique aqui para abrir a ligação numa nova janela</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Resultados da pesquisa</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Sem resultados</translation>
    </message>
    <message>
        <source>Type words with more characters</source>
        <translation>Escreva palavras mais longas</translation>
    </message>
    <message>
        <source>Submit message</source>
        <translation>Enviar mensagem</translation>
    </message>
    <message>
        <source>label_message(s)</source>
        <translation>mensagem(ns)</translation>
    </message>
    <message>
        <source>Send a message</source>
        <translation>Escreva uma mensagem</translation>
    </message>
    <message>
        <source>Blog author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Blog url</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Blog comment</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <source>Post message successfully</source>
        <translation>A sua mensagem foi publicada</translation>
    </message>
    <message>
        <source>Operation not allowed in preview mode</source>
        <translation>Esta operação não é permitida na pré-visualização</translation>
    </message>
    <message>
        <source>you have to configure SQL settings</source>
        <translation>É necessário configurar as definições da base de dados</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Palavra-passe incorreta: a página continua fechada. Introduza novamente a palavra-passe.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_REFUSED</source>
        <translation>Esta encomenda não foi aceite: os artigos, as quantidades ou os montantes não correspondem aos da loja. Volte à loja e encomende novamente.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_NUMBER_USED</source>
        <translation>Este número de encomenda já foi atribuído a outra encomenda, por isso nada foi enviado. Volte à loja e encomende novamente.</translation>
    </message>
    <message>
        <source>Too many posts, try again later</source>
        <translation>Foram enviados demasiados dados a partir da sua ligação em pouco tempo: tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Too many wrong passwords, seconds</source>
        <translation>Demasiadas palavras-passe incorretas: tente novamente dentro de %1 segundos.</translation>
    </message>
    <message>
        <source>Too many wrong passwords, minutes</source>
        <translation>Demasiadas palavras-passe incorretas: tente novamente dentro de %1 minutos.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_TOO_LARGE</source>
        <translation>Esta encomenda não foi aceite: a loja aceita no máximo %1 unidades do mesmo artigo e %2 artigos por encomenda. Volte à loja e encomende menos.</translation>
    </message>
    <message>
        <source>Error:Field too long</source>
        <translation>Um campo contém mais texto do que este formulário aceita: encurte-o.</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Imagem anterior</translation>
    </message>
    <message>
        <source>Picture viewer</source>
        <translation>Visualizador de imagens</translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation>Imagem %1 de %2</translation>
    </message>
    <message>
        <source>Comments are closed on this site.</source>
        <translation>Os comentários estão fechados neste site.</translation>
    </message>
    <message>
        <source>Blog takes no more comments today</source>
        <translation>Este blog já não aceita comentários hoje. Volte mais tarde, por favor.</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>Imagem seguinte</translation>
    </message>
    <message>
        <source>This promotional code is not valid</source>
        <translation>Este código promocional não é válido.</translation>
    </message>
    <message>
        <source>Your order has been sent</source>
        <translation>A sua encomenda foi enviada</translation>
    </message>
    <message>
        <source>Its order form opened in a new window: print it, or pay for it there.</source>
        <translation>A nota de encomenda abriu-se numa nova janela: imprima-a ou pague a encomenda a partir dela.</translation>
    </message>
    <message>
        <source>Back to the form</source>
        <translation>Voltar ao formulário</translation>
    </message>
    <message>
        <source>Error:Field not valid text</source>
        <translation>Um campo contém algo que não é texto: escreva-o novamente.</translation>
    </message>
    <message>
        <source>Please fill in this field: %1</source>
        <translation>Preencha este campo: %1</translation>
    </message>
    <message>
        <source>Please fill in every mandatory field.</source>
        <translation>Preencha todos os campos obrigatórios.</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Escolha o seu país</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Site cannot take messages now</source>
        <translation>De momento, este site não pode receber mensagens.</translation>
    </message>
    <message>
        <source>Site cannot take orders now</source>
        <translation>De momento, este site não pode receber encomendas.</translation>
    </message>
    <message>
        <source>Site cannot take comments now</source>
        <translation>De momento, este site não pode receber comentários.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_NOT_SENT</source>
        <translation>Esta encomenda não foi enviada à loja.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_REPEATED</source>
        <translation>Esta notificação repete uma notificação anterior da mesma encomenda.</translation>
    </message>
    <message>
        <source>Nothing to send</source>
        <translation>Nada foi enviado: o formulário está vazio.</translation>
    </message>
    <message>
        <source>Invalid email</source>
        <translation>Este endereço de e-mail não é válido.</translation>
    </message>
    <message>
        <source>No email</source>
        <translation>Este formulário não tem nenhum endereço para onde enviar as mensagens.</translation>
    </message>
    <message>
        <source>Mail not sent</source>
        <translation>Não foi possível enviar a mensagem. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Database error</source>
        <translation>De momento não é possível ler nem guardar os comentários. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Invalid author</source>
        <translation>Indique o seu nome: uma linha com 100 caracteres no máximo.</translation>
    </message>
    <message>
        <source>Invalid blog</source>
        <translation>Não foi possível encontrar este blogue.</translation>
    </message>
    <message>
        <source>Invalid message</source>
        <translation>Escreva uma mensagem com 4000 caracteres no máximo.</translation>
    </message>
    <message>
        <source>Invalid url</source>
        <translation>Este endereço web não é válido: começa por http:// ou https://.</translation>
    </message>
    <message>
        <source>Unknown action</source>
        <translation>Este pedido não é reconhecido.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_NOT_SHOWN</source>
        <translation>Esta encomenda não pode ser mostrada.</translation>
    </message>
    <message>
        <source>PRINT_FORM_ORDER_NOT_MAILED</source>
        <translation>Não foi possível avisar a loja desta encomenda por e-mail: imprima esta página e envie-a à loja.</translation>
    </message>
    <message>
        <source>PRINT_FORM_MAIL_PAYPAL</source>
        <translation>Para pagar a sua encomenda %1 com o PayPal, se ainda não o fez, abra este endereço:</translation>
    </message>
    <message>
        <source>New comment on the blog %1</source>
        <translation>Novo comentário no blogue %1</translation>
    </message>
    <message>
        <source>Messages the site did not mail you</source>
        <translation>Mensagens que o site não lhe enviou</translation>
    </message>
    <message>
        <source>Between %1 and %2 (UTC), %3 more messages and comments came to the site than it mails you in an hour (%4, %5 of them from one network).</source>
        <translation>Entre %1 e %2 (UTC), o site recebeu mais %3 mensagens e comentários do que os que lhe envia numa hora (%4, %5 deles de uma mesma rede).</translation>
    </message>
    <message>
        <source>%1 messages of the site&apos;s forms that it did not mail you follow; the comments were kept without a mail: the blog&apos;s administration page shows them.</source>
        <translation>Seguem-se as %1 mensagens dos formulários do site que ele não lhe enviou; os comentários foram guardados sem correio: a página de administração do blog mostra-os.</translation>
    </message>
    <message>
        <source>%1 more messages could not be kept for you: each made room for a newer one, the oldest of the network that had sent the most. They came from %2.</source>
        <translation>Mais %1 mensagens não puderam ser guardadas para si: cada uma deu lugar a uma mais recente, a mais antiga da rede que mais tinha enviado. Vinham de %2.</translation>
    </message>
    <message>
        <source>Message of %1 (UTC), from the network %2</source>
        <translation>Mensagem de %1 (UTC), da rede %2</translation>
    </message>
    <message>
        <source>%1 from other networks</source>
        <translation>%1 de outras redes</translation>
    </message>
    <message>
        <source>Add %1 to cart</source>
        <translation>Adicionar %1 ao carrinho</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>a partir de %1</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Your browser does not support the audio tag.</source>
        <translation>O seu navegador não consegue reproduzir este som.</translation>
    </message>
    <message>
        <source>Bad video parameter</source>
        <translation>Não é possível mostrar este vídeo.</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Opção %1</translation>
    </message>
    <message>
        <source>Adding to your cart</source>
        <translation>A adicionar ao carrinho…</translation>
    </message>
    <message>
        <source>Adding %1 to your cart</source>
        <translation>A adicionar %1 ao carrinho…</translation>
    </message>
    <message>
        <source>Taking you to the page you asked for</source>
        <translation>A abrir a página pedida…</translation>
    </message>
    <message>
        <source>Waiting for the page to finish loading</source>
        <translation>À espera que a página termine de carregar…</translation>
    </message>
    <message>
        <source>Error:Shop not loaded</source>
        <translation>Não foi possível carregar a loja.</translation>
    </message>
    <message>
        <source>Error:Album not loaded</source>
        <translation>Não foi possível carregar o álbum de fotos.</translation>
    </message>
    <message>
        <source>Error:Search not loaded</source>
        <translation>Não foi possível carregar a pesquisa.</translation>
    </message>
    <message>
        <source>Error:Checkout not loaded</source>
        <translation>Não foi possível carregar o formulário de encomenda.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
</context>
<context>
    <name>WebPagedata</name>
    <message>
        <source>ext-message:This page is protected
Please type your password</source>
        <translation>Esta página está protegida
Introduza a sua palavra-passe</translation>
    </message>
    <message>
        <source>ext-message:This page cannot be opened: the web server gives this site&apos;s scripts no place to keep logins and password tries, so no password is checked.
If this is your site, the log of its publication tells you what to do.</source>
        <translation>Não é possível abrir esta página: o servidor web não dá aos scripts deste site nenhum local onde guardar as sessões e as tentativas de palavra-passe, por isso nenhuma palavra-passe é verificada.
Se este site é seu, o registo da sua publicação indica-lhe o que fazer.</translation>
    </message>
    <message>
        <source>ext-message:This page cannot be opened: every place where this site&apos;s scripts may keep logins and password tries holds something that is not the web server&apos;s own, so no password is checked.
If this is your site, the log of its publication tells you what to do.</source>
        <translation>Não é possível abrir esta página: cada local onde os scripts deste site podem guardar as sessões e as tentativas de palavra-passe contém algo que não é do próprio servidor web, por isso nenhuma palavra-passe é verificada.
Se este site é seu, o registo da sua publicação indica-lhe o que fazer.</translation>
    </message>
    <message>
        <source>ext-message:This page cannot be opened at the moment: the web server cannot write where this site&apos;s scripts keep logins and password tries (its disk may be full), so no password is checked.
If this is your site, tell your host.</source>
        <translation>De momento não é possível abrir esta página: o servidor web não consegue escrever onde os scripts deste site guardam as sessões e as tentativas de palavra-passe (talvez o disco esteja cheio), por isso nenhuma palavra-passe é verificada.
Se este site é seu, avise o seu fornecedor de alojamento.</translation>
    </message>
    <message>
        <source>ext-message:This page cannot be opened: the web server cannot read this site&apos;s records key, the file .htZuPrivateKey.php, which names the place where its scripts keep logins and password tries, so no password is checked.
If this is your site: where the file is missing from the site&apos;s folder on the server, publish the site again; where it is there, give it mode 0644 (0640 only where its group is the web server&apos;s).</source>
        <translation>Não é possível abrir esta página: o servidor web não consegue ler a chave dos registos deste site, o ficheiro .htZuPrivateKey.php, que nomeia o lugar onde os seus scripts guardam as sessões e as tentativas de palavra-passe, por isso nenhuma palavra-passe é verificada.
Se este site é seu: se o ficheiro faltar na pasta do site no servidor, publique o site de novo; se lá estiver, dê-lhe o modo 0644 (0640 só se o seu grupo for o do servidor web).</translation>
    </message>
    <message>
        <source>ext-message:Log out</source>
        <translation>Terminar sessão</translation>
    </message>
    <message>
        <source>ext-message:Home page</source>
        <translation>Página inicial</translation>
    </message>
</context>
</TS>
