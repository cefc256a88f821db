<?php
include_once('zuCommonFunction.php');
include_once('zuStaticFunction.php');
include_once('zuErrorFunction.php');
// @SETTINGS@ (written by the program: the administration's identifier, this file's version, the database account)
?>
