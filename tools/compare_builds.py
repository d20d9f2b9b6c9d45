#!/usr/bin/env python3
"""Runs two builds of kestavon over the same command lines and compares their
standard output, standard error, exit status and every file each run leaves
in its folder, byte for byte: for changes that must not change any output.

The command lines are those of every end-to-end case (with their input files
and environment, and once more with SE_EPHE_PATH at an empty folder), plus a
sample of searches, transits, ephemerides, horizon events and sectors (over
zones, daylight saving, local mean time, a polar place, the years before 1800
and past 2400 and the options that change what a step computes, and several
passes in one process) and pictures in every format and layout, several chart
kinds and sizes up to 2730 pixels, and BMP files written in bands under a
memory limit (those are compared with the reference's file written whole).

usage: tools/compare_builds.py REFERENCE_BINARY NEW_BINARY [--quick] [--filter TEXT]
  --quick: the end-to-end cases only; --filter: only the runs whose name
  contains TEXT. Build the reference from the commit to compare with, for
  example: git worktree add /tmp/ref HEAD, then configure /tmp/ref and build
  its kestavon target. Exit status 1 when any run differs.
"""
import concurrent.futures
import filecmp
import os
import pathlib
import resource
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
CASES = ROOT / 'tests/e2e/cases'
EMPTY = tempfile.mkdtemp(prefix='kestavon-compare-empty-')


def split_args(line):
    words, i = [], 0
    while i < len(line):
        while i < len(line) and line[i] in ' \t':
            i += 1
        if i >= len(line):
            break
        word, quoted = '', False
        while i < len(line) and (quoted or line[i] not in ' \t'):
            if line[i] == '"':
                quoted = not quoted
            else:
                word += line[i]
            i += 1
        words.append(word)
    return words


def parse_case(path):
    job = {'name': path.stem, 'args': [], 'stdin': '', 'files': {}, 'env': {}, 'limits': {}}
    section, arg, noeol, text = None, None, False, []

    def finish():
        if section is None:
            return
        body = ''.join(text)
        if noeol and body.endswith('\n'):
            body = body[:-1]
        if section == 'args':
            for l in body.splitlines():
                job['args'] += split_args(l)
        elif section == 'stdin':
            job['stdin'] = body
        elif section == 'file':
            job['files'][arg] = body
        elif section == 'env':
            for l in body.splitlines():
                k, _, v = l.partition('=')
                job['env'][k] = v
        elif section == 'limit':
            for l in body.splitlines():
                k, v = l.split()
                job['limits'][k] = int(v)

    with open(path, encoding='utf-8', errors='surrogateescape', newline='') as f:
        for line in f:
            if line.startswith('=== '):
                finish()
                words = line[4:].split()
                section = words[0]
                rest = [w for w in words[1:] if w != 'noeol']
                noeol = 'noeol' in words[1:]
                arg = rest[0] if rest else None
                text = []
            elif section is not None:
                text.append(line)
    finish()
    return job


def run(binary, job, folder):
    for name, content in job['files'].items():
        p = folder / name
        p.parent.mkdir(parents=True, exist_ok=True)
        p.write_bytes(content.encode('utf-8', 'surrogateescape'))
    limits = job['limits']

    def pre():
        if 'file-size' in limits:
            resource.setrlimit(resource.RLIMIT_FSIZE, (limits['file-size'],) * 2)
        if 'memory' in limits:
            resource.setrlimit(resource.RLIMIT_AS, (limits['memory'] * 1024,) * 2)

    try:
        r = subprocess.run([binary] + job['args'], cwd=folder, input=job['stdin'].encode('utf-8', 'surrogateescape'),
                           capture_output=True, env=job['env'], timeout=300, preexec_fn=pre)
        return r.stdout, r.stderr, r.returncode
    except subprocess.TimeoutExpired:
        return b'', b'', 'timeout'


def compare(ref, new, job):
    a = pathlib.Path(tempfile.mkdtemp(prefix='kestavon-compare-a-'))
    b = pathlib.Path(tempfile.mkdtemp(prefix='kestavon-compare-b-'))
    try:
        # A banded job runs the new build under its memory limit and the
        # reference without one: the files must be the same, the notices not.
        banded = job.get('banded', False)
        ra = run(ref, dict(job, limits={}) if banded else job, a)
        rb = run(new, job, b)
        problems = []
        if banded and b'multiple stages' not in rb[1]:
            print('note: not written in bands under this limit:', job['name'])
        for what, x, y in zip(('stdout', 'stderr', 'status'), ra, rb):
            if x != y and not (banded and what == 'stderr'):
                problems.append(what)
        fa = sorted(str(p.relative_to(a)) for p in a.rglob('*') if p.is_file())
        fb = sorted(str(p.relative_to(b)) for p in b.rglob('*') if p.is_file())
        if fa != fb:
            problems.append(f'file lists {fa} {fb}')
        else:
            for name in fa:
                if not filecmp.cmp(a / name, b / name, shallow=False):
                    problems.append(f'file {name}')
        return job['name'], problems, ra[2]
    finally:
        shutil.rmtree(a, ignore_errors=True)
        shutil.rmtree(b, ignore_errors=True)


CHART = '-qa 6 15 1990 10:05 6 100W 40N'.split()
CHART2 = '@0103\n-qb 1 1 2000 12:00 0 0 0E07 51N30\n-zi "Second" "London"\n'
PAPER = {'c2.kv': CHART2}


def sample_jobs():
    jobs = []

    def add(name, args, files=None, env=None, limits=None):
        for envname, e in (('data', {}), ('empty', {'SE_EPHE_PATH': EMPTY})):
            full = dict(e)
            if env:
                full.update(env)
            jobs.append({'name': f'{name} [{envname}]', 'args': args, 'stdin': '', 'files': files or {},
                         'env': full, 'limits': limits or {}})

    # Searches and ephemerides.
    for extra in ('-d', '-dm', '-dY 2', '-d 300', '-dy', '-t 1 2024', '-tY 2024 1', '-ty 1995',
                  '-T 3 1 2024', '-try 2000', '-tp 5 1995', '-dp 1 2000', '-E', '-EY 2', '-Ey',
                  '-Ey -C -u', '-E -b0', '-E -ap', '-E -sh'):
        add('search ' + extra, CHART + extra.split() + ['-YQ', '0'])
    for when in ('1 1 1790 0:00 0 0E 51N', '6 1 2390 0:00 0 0E 51N', '1 1 1795 12:00 0 0E 51N',
                 '11 1 2398 0:00 0 0E 51N', '1 1 1700 0:00 0 0E 51N', '1 1 2500 0:00 0 0E 51N',
                 '12 25 1799 0:00 0 0E 51N', '12 1 2399 0:00 0 0E 51N'):
        base = ['-qa'] + when.split() + ['-YQ', '0']
        for extra in ('-EY 2', '-E', '-Ey', '-dY 2', '-dm', '-d', '-ty 1799', '-ty 2399', '-tY 2398 3',
                      '-v', '-v -C -u -U', '-E -u', '-E -b0', '-h 1 -E', '-h 3 -E', '-s -E',
                      '-Yn -E', '-YT -E', '-YV -E', '-r0 c2.kv c2.kv', '-Xb -Xo w.xbm', '-Xb -E -Xo e.xbm',
                      '-try 2399', '-tpy 1799', '-trY 1799 2', '-dpY 2399 2', '-dpy 1799', '-Zd', '-l',
                      '-T 1 1 2400', '-dy -s', '-ty 2399 -h', '-dy -U', '-EY 2 -C -u', '-dY 2 -R0 1 12 13',
                      '-t 12 2399 -RT0 1 12', '-ty 1800 -bm', '-dy =bp', '-d 3 -dy -R 2'):
            add(f'far {when} {extra}', base + extra.split(), PAPER)
    for when in ('1 1 1790 0:00 0 0E 51N', '6 1 2390 0:00 0 0E 51N'):
        add(f'far-dY10 {when}', ['-qa'] + when.split() + ['-dY', '12', '-YQ', '0'])
        add(f'far-EY10 {when}', ['-qa'] + when.split() + ['-EY', '12', '-YQ', '0'])
    add('ref -dY 10', '-qa 1 1 2024 0:00 0 0E 51N -dY 10 -YQ 0'.split())
    add('ref -EY 10', '-qa 1 1 2024 0:00 0 0E 51N -EY 10 -YQ 0'.split())
    add('far -EY 1 2400', '-qa 1 1 2400 0:00 0 0E 51N -EY 1 -YQ 0'.split())
    add('far -dY 1 2405', '-qa 1 1 2405 0:00 0 0E 51N -dY 1 -YQ 0'.split())

    # Every report that steps a chart through time, over charts with zones,
    # daylight saving, local mean time, both hemispheres and a polar place,
    # and with the options that change what a step computes.
    step_charts = ['-qa 6 15 1990 10:05 6 100W 40N', '-qb 3 15 2003 14:30 1 -5:30 77E13 28N40',
                   '-qb 11 2 1955 23:59 0 8 122W25 37N47 -zl 122W25 37N47',
                   '-qa 6 21 2024 12:00 -1 15E38 78N13', '-qa 2 28 1976 4:44 LMT 75W30 33S52',
                   '-qa 1 1 2024 0:00 0 0E 51N']
    searches = ['-d', '-d 7', '-d 1', '-d 300 -dm', '-dm', '-dy', '-dY 2', '-dp 3 2005', '-dpy 2005',
                '-dpY 2005 2', '-t 4 2004', '-ty 2004', '-tY 2004 3', '-tY 2004 -2', '-tY 2004 0',
                '-tp 3 2005', '-tpy 2005', '-tpY 2004 2', '-tr 5 2004', '-try 2004', '-trY 2003 3', '-tpr 5 2004',
                '-tpry 2004', '-T 3 1 2004',
                '-Tp 3 1 2004', '-Tr 3 1 2004', '-E', '-Ey', '-EY 2', '-E -sz', '-E -sh', '-E -sd', '-Zd',
                '-Zd -d 13', '-l', '-l -d 11', '-d 5 -D', '-t 2 2004 -T 2 14 2004']
    for c in step_charts:
        for s in searches:
            add(f'steps {c} {s}', c.split() + s.split() + ['-YQ', '0'])
    options = ['-s', '-s 3', '-s -sr', '-h', '-h 3', '-h 5', '-bm', '=bp', '-ba', '-R0 1 2 3', '-R0 2 19',
               '-R 2', '-R 1 2', '-RT0 1 2 16', '-RT0 2', '-RT 22', '-RT0 19', '-C', '-C -RT0 22 31', '-u',
               '-U', '-C -u -U', '-Yn', '-YT', '-YV', '-f', '-3', '-9', '-x 3', '-1 5', '-2 3', '-sr',
               '-YR0 1 0', '-YR0 0 1', '-I', '-b0', '-A 11', '-A 18', '-c 1', '-c 5', '-c 12', '-c 13',
               '-c 16', '-YP 0', '-YP -1', '-Yc', '-Yp', '-p 3 1 2004', '-p0 3 1 2004', '-F 2 10 20', '-G', '-k']
    for o in options:
        for s in ('-d', '-dy', '-ty 2004', '-tp 3 2005', '-try 2004', '-E', '-dp 3 2005', '-Zd', '-T 2 1 2004'):
            for c in (step_charts[0], step_charts[3]):
                add(f'option {c} {o} {s}', c.split() + o.split() + s.split() + ['-YQ', '0'])
    # The default place of -t at a polar latitude, away from the chart's.
    for c in ('-c 0', '-c 1', '-c 5'):
        add(f'polar place {c}', CHART + ['-zl', '15E38', '78N13'] + c.split() + ['-ty', '2004', '-YQ', '0'])
        add(f'polar place progressed {c}',
            CHART + ['-zl', '15E38', '78N13'] + c.split() + ['-tpy', '2004', '-YQ', '0'])
    # Several passes in one process: what one pass leaves behind for the next.
    chart = ' '.join(CHART)
    for passes in (('-E', '-try 2005', '-dy'), ('-ty 2004', '-r0 c2.kv c2.kv', '-Xb -Xo p.xbm'),
                   ('-dY 2', '-T 1 1 2005', '-l'), ('-tpy 2004 -I', '-v', '-Zd')):
        lines = ''.join(f'{chart} {p}\n' for p in passes)
        jobs.append({'name': f'passes {passes}', 'args': CHART + ['-Q', '-YQ', '0'], 'stdin': lines,
                     'files': PAPER, 'env': {}, 'limits': {}})

    # Pictures: every format and layout, several kinds and sizes.
    formats = ['-Xb', '-XbN', '-XbC', '-XbV', '-XbA', '-XbB', '-Xp', '-Xp0', '-XM']
    kinds = ['', '-XW', '-XG', '-XF', '-XP', '-Z', '-Z0', '-S', '-L', '-g', '-m', '-l', '-j', '-7', '-K',
             '-Ky', '-E', '-r0 c2.kv c2.kv', '-r3 -i2 c2.kv -i3 c2.kv', '-rb c2.kv c2.kv', '-w', '-v0', '-I']
    sizes = ['', '-Xw 2730', '-Xw 181 333', '-Xw 1001 777', '-Xw 999 2730']
    for f in formats:
        for k in kinds:
            for s in sizes:
                if f in ('-Xp', '-Xp0', '-XM') and s not in ('', '-Xw 2730'):
                    continue
                for mono in ('', '-Xm', '-Xr', '-Xj', '-Xm -Xr'):
                    if mono and s not in ('', '-Xw 181 333'):
                        continue
                    args = CHART + k.split() + f.split() + s.split() + mono.split() + ['-Xo', 'pic']
                    jobs.append({'name': f'pic {f} {k} {s} {mono}', 'args': args, 'stdin': '',
                                 'files': PAPER, 'env': {}, 'limits': {}})
    # Banded BMP files: too little memory for the whole bitmap.
    for mem in (6500, 7000, 7500, 8000):
        for s in ('-Xw 2730', '-Xw 1999 2730'):
            for mono in ('', '-Xm', '-Xj'):
                args = CHART + ['-XbB'] + s.split() + mono.split() + ['-Xo', 'pic.bmp']
                jobs.append({'name': f'banded {mem} {s} {mono}', 'args': args, 'stdin': '', 'files': {},
                             'env': {}, 'limits': {'memory': mem}, 'banded': True})
    return jobs


def main():
    ref, new = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    quick = '--quick' in sys.argv
    filt = None
    if '--filter' in sys.argv:
        filt = sys.argv[sys.argv.index('--filter') + 1]
    jobs = []
    for path in sorted(CASES.glob('*.case')):
        jobs.append(parse_case(path))
        jobs.append(dict(parse_case(path), name=path.stem + ' [empty]',
                         env=dict(parse_case(path)['env'], SE_EPHE_PATH=EMPTY)))
    if not quick:
        jobs += sample_jobs()
    if filt:
        jobs = [j for j in jobs if filt in j['name']]
    failures = 0
    statuses = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=6) as pool:
        for name, problems, status in pool.map(lambda j: compare(ref, new, j), jobs):
            statuses[status] = statuses.get(status, 0) + 1
            if problems:
                failures += 1
                print('DIFFERENT:', name, problems)
    print(f'{len(jobs)} runs compared, {failures} different; statuses {statuses}')
    shutil.rmtree(EMPTY, ignore_errors=True)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
