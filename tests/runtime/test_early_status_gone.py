"""What test_early_status asks of a link that waits for an article, on
pages whose loader's shared file is missing, as it is for a page a cache
kept from an earlier publication: the loader's page part and the
runtime say so at once, and the article is in the cart of the page the
link leads to."""

from test_early_clicks import WaitingPages
from test_early_status import SayingSo


class LinksSaySoWithoutTheSharedFile(SayingSo, WaitingPages):
    shared = 'missing'
