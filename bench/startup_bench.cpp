// bench-startup [runs]: starts the benchmark copy of the program and the bare
// window alternately, each in a fresh empty working directory, and reports
// the median time from process start to first paint and the median peak
// memory of both, and their ratios.

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <ctime>
#include <vector>

namespace {
struct Sample {
    double ms;
    double kb;
};

bool measure(const QString &program, Sample *out)
{
    QTemporaryDir dir;
    QProcess p;
    p.setWorkingDirectory(dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    p.start(program, {});
    if (!p.waitForFinished(30000))
        return false;
    const QList<QByteArray> words = p.readAllStandardOutput().simplified().split(' ');
    if (words.size() < 4 || words[0] != "first-paint-ns")
        return false;
    const double startNs = start.tv_sec * 1e9 + start.tv_nsec;
    out->ms = (words[1].toDouble() - startNs) / 1e6;
    out->kb = words[3].toDouble();
    return true;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    const QString dir = QCoreApplication::applicationDirPath();
    const QString programs[2] = {dir + QStringLiteral("/bench-quintaro-startup"), dir + QStringLiteral("/bench-bare-startup")};
    std::vector<double> ms[2], kb[2];
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < 2; ++k) {
            Sample s{};
            if (!measure(programs[k], &s)) {
                out << "could not measure " << programs[k] << "\n";
                return 1;
            }
            ms[k].push_back(s.ms);
            kb[k].push_back(s.kb);
        }
    }
    const double qm = median(ms[0]), bm = median(ms[1]), qk = median(kb[0]), bk = median(kb[1]);
    out << "runs: " << runs << " each, alternating\n";
    out << QStringLiteral("first paint  quintaro %1 ms   bare %2 ms   ratio %3\n").arg(qm, 0, 'f', 1).arg(bm, 0, 'f', 1).arg(qm / bm, 0, 'f', 2);
    out << QStringLiteral("peak memory  quintaro %1 MiB  bare %2 MiB  ratio %3\n").arg(qk / 1024, 0, 'f', 1).arg(bk / 1024, 0, 'f', 1).arg(qk / bk, 0, 'f', 2);
    return 0;
}
