#!/usr/bin/env python3
"""Stands in for the desktop design tool: listens on the loopback port for the game, and sends what it is told.

It reads one order a line on stdin and answers on stdout, so that a test can drive it step by step:

    send CODE FILE    sends the code byte and then the file's bytes, in one write
    raw FILE          sends the file's bytes as they are
    big CODE BYTES    sends the code byte and then that many bytes of text
    close             ends the connection, and the tool

It prints "listening" once it listens, "connected" when the game has connected, "sent" after each order, and
"received TEXT" for whatever the game sends.
"""
import socket
import sys
import threading

PORT = 8052


def say(line):
    print(line, flush=True)


def listen_to_game(connection):
    while True:
        data = connection.recv(1024)
        if not data:
            return
        say("received " + data.decode("ascii", "replace"))


def main():
    server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind(("127.0.0.1", PORT))
    server.listen(1)
    say("listening")
    connection, _ = server.accept()
    say("connected")
    threading.Thread(target=listen_to_game, args=(connection,), daemon=True).start()

    for line in sys.stdin:
        order = line.split()
        if not order:
            continue
        if order[0] == "send":
            with open(order[2], "rb") as file:
                connection.sendall(bytes([int(order[1])]) + file.read())
        elif order[0] == "raw":
            with open(order[1], "rb") as file:
                connection.sendall(file.read())
        elif order[0] == "big":
            connection.sendall(bytes([int(order[1])]) + b"x" * int(order[2]))
        elif order[0] == "close":
            break
        say("sent")
    connection.close()
    server.close()


if __name__ == "__main__":
    main()
