"""A throw-away certificate authority and a server certificate signed by it, for the test
servers: written into a folder as ca.pem, server.pem and server.key."""

import os
import subprocess


def make_certificates(folder, server_name):
    """Makes the CA and a certificate for `server_name` and 127.0.0.1; returns the paths of
    the server's certificate and key."""
    def run(*args):
        subprocess.run(["openssl", *args], cwd=folder, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    ec = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"]
    run("req", "-x509", *ec, "-keyout", "ca.key", "-out", "ca.pem", "-days", "2",
        "-subj", "/CN=Zugpost Test CA")
    run("req", *ec, "-keyout", "server.key", "-out", "server.csr",
        "-subj", "/CN=" + server_name)
    with open(os.path.join(folder, "server.ext"), "w") as ext:
        ext.write("subjectAltName=DNS:%s,IP:127.0.0.1\n" % server_name)
    run("x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
        "-CAcreateserial", "-out", "server.pem", "-days", "2", "-extfile", "server.ext")
    return os.path.join(folder, "server.pem"), os.path.join(folder, "server.key")


def make_self_signed(folder, server_name):
    """A certificate for `server_name` and 127.0.0.1 that no authority signed; returns the
    paths of the certificate and its key."""
    subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt",
                    "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", "self-signed.key",
                    "-out", "self-signed.pem", "-days", "2", "-subj", "/CN=" + server_name,
                    "-addext", "subjectAltName=DNS:%s,IP:127.0.0.1" % server_name],
                   cwd=folder, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return os.path.join(folder, "self-signed.pem"), os.path.join(folder, "self-signed.key")
