#!/usr/bin/python3
"""SMTP peers for the delivery tests, one loopback listener per behaviour.

Prints "READY mode=port ..." once every listener is up, stores each received
message as <dir>/<mode>-<n>.eml, and beside it in <mode>-<n>.json the envelope
and the message as Python's own mail parser reads it. Ends when its standard
input closes or after --lifetime seconds, whichever is first. The CA that signed
the server certificate is written to <dir>/ca.pem.
"""

import argparse
import asyncio
import email
import email.policy
import json
import logging
import os
import ssl
import sys
import threading

from aiosmtpd.smtp import SMTP, AuthResult
sys.dont_write_bytecode = True  # nothing written into the source tree
from test_ca import make_certificates, make_self_signed  # noqa: E402

LOGIN = b"player"
PASSWORD = "s\u00e9cret 1".encode()
SERVER_NAME = "mail.zugpost.test"


def tls_context(folder, make=make_certificates):
    """The server side of TLS, with a certificate from a throw-away CA (or none)."""
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(*make(folder, SERVER_NAME))
    return context


def authenticator(server, session, envelope, mechanism, auth_data):
    if auth_data.login == LOGIN and auth_data.password == PASSWORD:
        session.zugpost_mechanism = mechanism
        return AuthResult(success=True, auth_data=auth_data)
    return AuthResult(success=False, handled=False)


class Store:
    """Writes every accepted message of one listener into the folder."""

    counter = 0

    def __init__(self, folder, mode):
        self.folder = folder
        self.mode = mode

    async def handle_DATA(self, server, session, envelope):
        Store.counter += 1
        base = os.path.join(self.folder, "%s-%d" % (self.mode, Store.counter))
        with open(base + ".eml", "wb") as eml:
            eml.write(envelope.original_content)
        login = session.auth_data.login.decode() if session.authenticated else ""
        raw = envelope.original_content
        message = email.message_from_bytes(raw, policy=email.policy.default)
        defects = [type(d).__name__ for d in message.defects]
        for name, value in message.items():
            defects += ["%s: %s" % (name, type(d).__name__) for d in getattr(value, "defects", ())]
        meta = {
            "mode": self.mode,
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "helo": session.host_name,
            "tls": session.ssl is not None or server.transport.get_extra_info("sslcontext") is not None,
            "login": login,
            "mechanism": getattr(session, "zugpost_mechanism", ""),
            "headers": [name for name, _ in message.items()],
            "from": str(message["From"]),
            "to": str(message["To"]),
            "subject": str(message["Subject"]),
            "date": message["Date"].datetime.isoformat() if message["Date"] else "",
            "message_id": str(message["Message-ID"]),
            "x_mailer": str(message["X-Mailer"]),
            "mime_version": str(message["MIME-Version"]),
            "content_type": message.get_content_type(),
            "charset": message.get_content_charset() or "",
            "transfer_encoding": message.get("Content-Transfer-Encoding", ""),
            "body": message.get_content(),
            "defects": defects,
            "longest_line": max(len(line) for line in raw.split(b"\r\n")),
        }
        with open(base + ".json", "w") as out:
            json.dump(meta, out)
        return "250 OK stored"


class Refusing(SMTP):
    """Refuses one stage of the dialogue with a permanent error; "helo-only" knows no EHLO."""

    refuse = ""

    async def smtp_EHLO(self, hostname):
        if self.refuse == "ehlo":
            return await self.push("550 5.7.1 EHLO refused")
        if self.refuse == "helo-only":
            return await self.push("502 5.5.1 EHLO not implemented")
        return await super().smtp_EHLO(hostname)

    async def smtp_HELO(self, hostname):
        if self.refuse == "ehlo":
            return await self.push("550 5.7.1 HELO refused")
        return await super().smtp_HELO(hostname)

    async def smtp_MAIL(self, arg):
        if self.refuse == "mail":
            return await self.push("553 5.1.8 Sender refused")
        return await super().smtp_MAIL(arg)

    async def smtp_RCPT(self, arg):
        if self.refuse == "rcpt":
            return await self.push("550 5.1.1 No such user")
        return await super().smtp_RCPT(arg)

    async def smtp_DATA(self, arg):
        if self.refuse == "data":
            return await self.push("554 5.3.0 No data accepted")
        return await super().smtp_DATA(arg)

    async def smtp_QUIT(self, arg):
        if self.refuse == "quit":
            return await self.push("554 5.3.0 Not leaving")
        if self.refuse == "silent-quit":
            return None  # takes the message, then never says goodbye
        if self.refuse == "close-at-quit":
            self._handler_coroutine.cancel()
            self.transport.close()
            return None
        return await super().smtp_QUIT(arg)


class Dripping(SMTP):
    """Sends every reply line a byte at a time, each line taking DRIP_SECONDS: each reply
    comes well within a client's limit for one reply, the whole dialogue takes long."""

    DRIP_SECONDS = 0.4

    async def push(self, status):
        response = (status if isinstance(status, bytes) else status.encode()) + b"\r\n"
        for i in range(len(response)):
            self._writer.write(response[i:i + 1])
            await self._writer.drain()
            await asyncio.sleep(self.DRIP_SECONDS / len(response))


class RefuseAtDot:
    async def handle_DATA(self, server, session, envelope):
        return "554 5.6.0 Message refused"


class Silent(asyncio.Protocol):
    """Accepts the connection and never says a word."""

    def connection_made(self, transport):
        self.transport = transport


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dir", required=True)
    parser.add_argument("--lifetime", type=float, default=60)
    args = parser.parse_args()
    logging.getLogger("mail.log").setLevel(logging.CRITICAL)

    tls = tls_context(args.dir)
    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)

    def smtp(mode, cls=SMTP, handler=None, **options):
        def factory():
            server = cls(handler or Store(args.dir, mode), hostname=SERVER_NAME,
                         authenticator=authenticator, loop=loop, **options)
            server.refuse = mode.replace("refuse-", "")
            return server
        return factory

    listeners = [
        ("plain", smtp("plain"), None),
        ("starttls", smtp("starttls", tls_context=tls, require_starttls=True), None),
        ("login-only", smtp("login-only", tls_context=tls, require_starttls=True,
                            auth_exclude_mechanism=["PLAIN"]), None),
        ("tls", smtp("tls", auth_require_tls=False), tls),
        ("self-signed", smtp("self-signed"), tls_context(args.dir, make_self_signed)),
        ("auth-plain", smtp("auth-plain", auth_require_tls=False), None),
        ("helo-only", smtp("helo-only", Refusing), None),
        ("refuse-ehlo", smtp("refuse-ehlo", Refusing), None),
        ("refuse-mail", smtp("refuse-mail", Refusing), None),
        ("refuse-rcpt", smtp("refuse-rcpt", Refusing), None),
        ("refuse-data", smtp("refuse-data", Refusing), None),
        ("refuse-dot", smtp("refuse-dot", Refusing, RefuseAtDot()), None),
        ("refuse-quit", smtp("refuse-quit", Refusing), None),
        ("silent-quit", smtp("silent-quit", Refusing), None),
        ("close-at-quit", smtp("close-at-quit", Refusing), None),
        ("drip", smtp("drip", Dripping), None),
        ("silent", Silent, None),
    ]
    ports = []
    for mode, factory, context in listeners:
        server = loop.run_until_complete(
            loop.create_server(factory, host="127.0.0.1", port=0, ssl=context))
        ports.append("%s=%d" % (mode, server.sockets[0].getsockname()[1]))

    def wait_for_eof():
        sys.stdin.buffer.read()
        loop.call_soon_threadsafe(loop.stop)

    threading.Thread(target=wait_for_eof, daemon=True).start()
    loop.call_later(args.lifetime, loop.stop)
    print("READY " + " ".join(ports), flush=True)
    loop.run_forever()


if __name__ == "__main__":
    main()
