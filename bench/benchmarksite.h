#pragma once

class QStringList;
class WebProject;

// The pages of the site the opening benchmarks open, as a site made in the
// program has them.
namespace BenchmarkSite {

// Saves count pages "page<i>.wpml" into project, each with its title and
// description in every language and one formatted text.
void savePages(WebProject &project, int count, const QStringList &languages);

} // namespace BenchmarkSite
