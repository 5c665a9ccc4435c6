#!/usr/bin/env python3
"""Runs every test of the suite alone (one process per test, --gtest_filter), each with the
environment its CTest entry sets but a home of its own, several side by side. Reports the tests
that fail alone; exits non-zero when there is one.

    scripts/einzeln.py [build dir] [jobs]
"""
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile

build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "build"))
jobs = int(sys.argv[2] if len(sys.argv) > 2 else os.environ.get("ZD_JOBS", os.cpu_count() or 1))
# A test whose program does not end in this time counts as failed (the suite's own limit).
grenze = 600

beschreibung = json.loads(subprocess.run(["ctest", "--show-only=json-v1"], cwd=build, check=True,
                                         capture_output=True, text=True).stdout)
programme = {}
for eintrag in beschreibung["tests"]:
    befehl = eintrag["command"]
    if not os.path.basename(befehl[0]).startswith("test_"):
        continue  # the fuzz targets' short runs
    umgebung, ordner = {}, build
    for p in eintrag.get("properties", []):
        if p["name"] == "ENVIRONMENT":
            for v in p["value"]:
                k, _, w = v.partition("=")
                if not k.startswith("GTEST_"):  # one test alone is no share
                    umgebung[k] = w
        elif p["name"] == "WORKING_DIRECTORY":
            ordner = p["value"]
    programme[befehl[0]] = (umgebung, ordner)

def tests(programm, umgebung, ordner):
    aus = subprocess.run([programm, "--gtest_list_tests"], cwd=ordner, env={**os.environ, **umgebung},
                         capture_output=True, text=True, check=True).stdout
    gruppe, namen = "", []
    for zeile in aus.splitlines():
        if not zeile.strip():
            continue
        if not zeile.startswith(" "):
            gruppe = zeile.split()[0]
        else:
            namen.append(gruppe + zeile.split()[0])
    return namen

def laufen(programm, umgebung, ordner, name):
    with tempfile.TemporaryDirectory(prefix="zdeinzeln") as heim:
        lauf = os.path.join(heim, "run")
        os.mkdir(lauf, 0o700)
        env = {**os.environ, **umgebung, "HOME": heim, "XDG_CONFIG_HOME": os.path.join(heim, ".config"),
               "XDG_RUNTIME_DIR": lauf}
        try:
            r = subprocess.run([programm, "--gtest_filter=" + name], cwd=ordner, env=env,
                               capture_output=True, text=True, timeout=grenze)
            return name, r.returncode, r.stdout[-4000:] + r.stderr[-4000:]
        except subprocess.TimeoutExpired:
            return name, -1, "no end after %d s" % grenze

auftraege = [(p, u, o, n) for p, (u, o) in sorted(programme.items()) for n in tests(p, u, o)]
fehler = []
with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
    for name, code, text in pool.map(lambda a: laufen(*a), auftraege):
        if code != 0:
            fehler.append(name)
            print("FAILED alone: %s (exit %d)\n%s" % (name, code, text), flush=True)
print("%d tests run alone, %d failed" % (len(auftraege), len(fehler)))
sys.exit(1 if fehler else 0)
