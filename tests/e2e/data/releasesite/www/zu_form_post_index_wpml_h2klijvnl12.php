<?php
include_once('zuCommonFunction.php');
include_once('zuErrorFunction.php');
include_once('zuVisitorLimit.php');
$reply_to="";
$text="";
$b_have_info=false;
$b_too_long=false;
$b_not_text=false;
$zu_form0= zuRetrievePostParameter('field0');
$text.= "Write to us\n\n";
$zu_form1= zuRetrievePostParameter('field1');
if (!zuTextIsValid($zu_form1)) $b_not_text=true; else if (!zuTextFits($zu_form1,512)) $b_too_long=true;
$text.= "Name\n".$zu_form1."\n\n";
if (($b_have_info==false) && (strlen($zu_form1)>0)) $b_have_info=true;
$zu_form2= zuRetrievePostParameter('field2');
if (!zuTextIsValid($zu_form2)) $b_not_text=true; else if (!zuTextFits($zu_form2,512)) $b_too_long=true;
$text.= $zu_form2."\n\n";
if (($b_have_info==false) && (strlen($zu_form2)>0)) $b_have_info=true;
$message_error="";
$res=false;
$destinataire="owner@example.org";
$title="Older form";
if ($b_not_text){
$message_error="Error:Field not valid text";
}
else if ($b_too_long){
$message_error="Error:Field too long";
}
else if ($b_have_info && !zuVisitorTake('form')){
$message_error=ZU_VISITOR_TRY_LATER;
}
else if ($b_have_info){
$res = zuSendMail($destinataire, $title,$text,$reply_to);
$message_error=zuGetError();
if (($res==true) && ($zuErrorPhpMailReporting==1)) $message_error="";
}
else
{
$message_error="Nothing to send";
}
zuFormAnswer($res==true,(string)$message_error,"fr");
?>
