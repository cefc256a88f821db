#pragma once

// The words gathered for the site search index while components are visited.
//
// Its content comes with the site search; so far it is only created and
// released by the operation that carries it.
class SearchIndexCollector
{
};
