<?php http_response_code(403); exit; __halt_compiler();%PDF-1.4
% the members' plan
%%EOF
