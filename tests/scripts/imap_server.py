#!/usr/bin/python3
"""A real IMAP server for the inbox tests: Debian's dovecot with a configuration of its own in
a scratch folder, on free loopback ports, and beside it a few peers that misbehave.

Prints one line "READY name=value ..." once everything listens:
  imap, imaps    dovecot in the clear (with STARTTLS) and with implicit TLS
  spy            forwards to dovecot, writing every line the client sends to spy.log
  cut            forwards to dovecot and hangs up 60 bytes into the answer to the second
                 command that fetches message content
  nostarttls     forwards to dovecot with STARTTLS taken out of what it offers, writing the
                 client's lines to nostarttls.log
  loginonly      the same with AUTH=PLAIN taken out, so that a client logs in with LOGIN
  silent         accepts connections and never says a word
  home           the folder that holds each user's home (<home>/<user>/Maildir)
  uid, gid       whom the mail folders must belong to
  config         dovecot's configuration, for doveadm
Any login name is a user whose password is the one in <dir>/passwd, with the inbox
<home>/<name>/Maildir. Dovecot serves mail only for an unprivileged uid: run as root, it serves as nobody,
whose processes can read the scratch folder; run as anyone else, as that user. Everything ends
when standard input closes or after --lifetime seconds, whichever is first.
"""

import argparse
import asyncio
import ctypes
import grp
import os
import pwd
import shutil
import signal
import socket
import subprocess
import sys
import threading
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
from test_ca import make_certificates  # noqa: E402

SERVER_NAME = "mail.zugpost.test"
PASSWORD = "s\u00e9cret 1"
CUT_AFTER_BYTES = 60


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def die_with_parent():
    # dovecot must not outlive this script, however it ends.
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def write_config(folder, ports, service_user, uid, gid, cert, key):
    group = grp.getgrgid(pwd.getpwnam(service_user).pw_gid).gr_name
    config = """
protocols = imap
listen = 127.0.0.1
base_dir = {folder}/run
state_dir = {folder}/state
log_path = {folder}/dovecot.log
default_internal_user = {user}
default_internal_group = {group}
default_login_user = {user}
first_valid_uid = 1
ssl = yes
ssl_cert = <{cert}
ssl_key = <{key}
disable_plaintext_auth = no
auth_mechanisms = plain login
auth_failure_delay = 0
# Every login name has the one password of the file: each test case logs in with a name of
# its own, and so has an inbox of its own.
passdb {{
  driver = passwd-file
  args = scheme=PLAIN username_format=player {folder}/passwd
}}
userdb {{
  driver = static
  args = uid={uid} gid={gid} home={folder}/home/%u
}}
mail_location = maildir:~/Maildir
service imap-login {{
  chroot =
  inet_listener imap {{
    port = {imap}
  }}
  inet_listener imaps {{
    port = {imaps}
    ssl = yes
  }}
}}
# No growing delay for a client after a refused login: the tests refuse some on purpose.
service anvil {{
  chroot =
  unix_listener anvil-auth-penalty {{
    mode = 0
  }}
}}
""".format(folder=folder, user=service_user, group=group, uid=uid, gid=gid, cert=cert,
           key=key, imap=ports["imap"], imaps=ports["imaps"])
    path = os.path.join(folder, "dovecot.conf")
    with open(path, "w") as out:
        out.write(config)
    return path


def wait_for_port(port, process, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if process.poll() is not None:
            return False
        try:
            socket.create_connection(("127.0.0.1", port), timeout=0.5).close()
            return True
        except OSError:
            time.sleep(0.05)
    return False


class Proxy:
    """Passes a connection on to dovecot, watching the client's lines on the way."""

    def __init__(self, target, log=None, strip=None, cut_at_fetch=None):
        self.target = target
        self.log = log
        self.strip = strip
        self.cut_at_fetch = cut_at_fetch

    async def __call__(self, reader, writer):
        upstream_reader, upstream_writer = await asyncio.open_connection(
            "127.0.0.1", self.target, limit=1 << 24)
        # Line by line where a word is taken out, so that it never straddles two reads.
        read_server = (upstream_reader.readline if self.strip
                       else lambda: upstream_reader.read(65536))
        state = {"fetches": 0, "left": None}

        async def client_to_server():
            while line := await reader.readline():
                if self.log:
                    with open(self.log, "ab") as log:
                        log.write(line)
                if b"BODY.PEEK[" in line.upper():
                    state["fetches"] += 1
                    if state["fetches"] == self.cut_at_fetch:
                        state["left"] = CUT_AFTER_BYTES
                upstream_writer.write(line)
                await upstream_writer.drain()
            upstream_writer.close()

        async def server_to_client():
            while data := await read_server():
                if self.strip:
                    data = data.replace(self.strip, b"")
                if state["left"] is not None:
                    data = data[:state["left"]]
                    state["left"] -= len(data)
                writer.write(data)
                await writer.drain()
                if state["left"] == 0:
                    break
            writer.close()
            upstream_writer.close()

        await asyncio.gather(client_to_server(), server_to_client(), return_exceptions=True)


async def silent(reader, writer):
    await reader.read()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dir", required=True)
    parser.add_argument("--lifetime", type=float, default=120)
    args = parser.parse_args()
    folder = os.path.abspath(args.dir)

    if os.geteuid() == 0:
        nobody = pwd.getpwnam("nobody")
        service_user, uid, gid = "nobody", nobody.pw_uid, nobody.pw_gid
        # dovecot's login and auth processes run as nobody and read the password file here.
        os.chmod(folder, 0o755)
    else:
        service_user, uid, gid = pwd.getpwuid(os.getuid()).pw_name, os.getuid(), os.getgid()
    os.makedirs(os.path.join(folder, "home"))
    os.chown(os.path.join(folder, "home"), uid, gid)
    with open(os.path.join(folder, "passwd"), "w") as passwd:
        passwd.write("player:{PLAIN}" + PASSWORD + "\n")
    cert, key = make_certificates(folder, SERVER_NAME)

    for attempt in range(5):  # a free port may be taken before dovecot binds it
        ports = {"imap": free_port(), "imaps": free_port()}
        config = write_config(folder, ports, service_user, uid, gid, cert, key)
        errors = os.path.join(folder, "dovecot.err")
        # /usr/sbin is not in every user's PATH.
        program = shutil.which("dovecot") or "/usr/sbin/dovecot"
        with open(errors, "wb") as err:
            dovecot = subprocess.Popen([program, "-F", "-c", config],
                                       preexec_fn=die_with_parent, stdout=subprocess.DEVNULL,
                                       stderr=err)
        if wait_for_port(ports["imap"], dovecot) and wait_for_port(ports["imaps"], dovecot):
            break
        dovecot.kill()
        dovecot.wait()
    else:
        with open(errors, errors="replace") as err:
            print("FAILED dovecot did not start: " + " ".join(err.read().split()), flush=True)
        return 1

    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    peers = {
        "spy": Proxy(ports["imap"], log=os.path.join(folder, "spy.log")),
        "cut": Proxy(ports["imap"], cut_at_fetch=2),
        "nostarttls": Proxy(ports["imap"], log=os.path.join(folder, "nostarttls.log"),
                            strip=b" STARTTLS"),
        "loginonly": Proxy(ports["imap"], log=os.path.join(folder, "loginonly.log"),
                           strip=b" AUTH=PLAIN"),
        "silent": silent,
    }
    for name, handler in peers.items():
        server = loop.run_until_complete(asyncio.start_server(handler, "127.0.0.1", 0))
        ports[name] = server.sockets[0].getsockname()[1]

    def wait_for_eof():
        sys.stdin.buffer.read()
        loop.call_soon_threadsafe(loop.stop)

    threading.Thread(target=wait_for_eof, daemon=True).start()
    loop.call_later(args.lifetime, loop.stop)
    words = ["%s=%d" % pair for pair in ports.items()]
    words += ["home=" + os.path.join(folder, "home"), "uid=%d" % uid, "gid=%d" % gid,
              "config=" + config]
    print("READY " + " ".join(words), flush=True)
    try:
        loop.run_forever()
    finally:
        dovecot.terminate()
        try:
            dovecot.wait(5)
        except subprocess.TimeoutExpired:
            dovecot.kill()
    return 0


if __name__ == "__main__":
    sys.exit(main())
