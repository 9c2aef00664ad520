"""A tiny SMTP server for the tests: it listens on the loopback address, prints its port,
and writes each message it receives into the folder given, as msg-N.eml (the data, dots
unstuffed) and msg-N.json (the envelope and the credentials given with AUTH PLAIN or LOGIN).
With --reject it refuses every recipient."""
import base64
import json
import os
import socketserver
import sys

folder = sys.argv[1]
reject = "--reject" in sys.argv
counter = [0]


class Session(socketserver.StreamRequestHandler):
    def reply(self, line):
        self.wfile.write((line + "\r\n").encode("ascii"))
        self.wfile.flush()

    def read_line(self):
        line = self.rfile.readline()
        if not line:
            raise EOFError
        return line.rstrip(b"\r\n")

    def handle(self):
        envelope = {"from": None, "to": [], "user": None, "password": None}
        self.reply("220 sink ESMTP")
        try:
            while True:
                line = self.read_line().decode("latin-1")
                verb = line[:4].upper()
                if verb in ("EHLO", "HELO"):
                    self.wfile.write(b"250-sink\r\n250-AUTH PLAIN LOGIN\r\n250 8BITMIME\r\n")
                    self.wfile.flush()
                elif line.upper().startswith("AUTH PLAIN"):
                    token = line[10:].strip()
                    if not token:
                        self.reply("334 ")
                        token = self.read_line().decode("ascii")
                    parts = base64.b64decode(token).split(b"\0")
                    envelope["user"] = parts[1].decode("utf-8", "replace")
                    envelope["password"] = parts[2].decode("utf-8", "replace")
                    self.reply("235 accepted")
                elif line.upper().startswith("AUTH LOGIN"):
                    self.reply("334 VXNlcm5hbWU6")
                    envelope["user"] = base64.b64decode(self.read_line()).decode("utf-8", "replace")
                    self.reply("334 UGFzc3dvcmQ6")
                    envelope["password"] = base64.b64decode(self.read_line()).decode("utf-8", "replace")
                    self.reply("235 accepted")
                elif verb == "MAIL":
                    envelope["from"] = line[line.index(":") + 1:].strip()
                    self.reply("250 ok")
                elif verb == "RCPT":
                    if reject:
                        self.reply("550 no such mailbox")
                    else:
                        envelope["to"].append(line[line.index(":") + 1:].strip())
                        self.reply("250 ok")
                elif verb == "DATA":
                    self.reply("354 go on")
                    data = []
                    while True:
                        chunk = self.rfile.readline()
                        if chunk in (b".\r\n", b""):
                            break
                        data.append(chunk[1:] if chunk.startswith(b".") else chunk)
                    counter[0] += 1
                    name = os.path.join(folder, "msg-%d" % counter[0])
                    with open(name + ".eml.part", "wb") as out:
                        out.write(b"".join(data))
                    with open(name + ".json", "w") as out:
                        json.dump(envelope, out)
                    os.rename(name + ".eml.part", name + ".eml")
                    self.reply("250 queued")
                elif verb == "QUIT":
                    self.reply("221 bye")
                    return
                else:
                    self.reply("250 ok")
        except EOFError:
            return


class Server(socketserver.ThreadingTCPServer):
    allow_reuse_address = True
    daemon_threads = True


with Server(("127.0.0.1", 0), Session) as server:
    print(server.server_address[1], flush=True)
    server.serve_forever()
